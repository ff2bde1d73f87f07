// A caption as the catalogue writes it, "M&odell": the text shown and the
// letter that Alt with it reaches; "&&" is an ampersand.
export interface Caption {
  text: string;
  key: string | null;
}

export function caption(marked: string): Caption {
  let text = '';
  let key: string | null = null;
  for (let k = 0; k < marked.length; ++k) {
    if (marked[k] !== '&' || k + 1 === marked.length) {
      text += marked[k];
      continue;
    }
    ++k;
    if (marked[k] !== '&' && key === null) key = marked[k].toLowerCase();
    text += marked[k];
  }
  return { text, key };
}

// Alt with a letter does what its caption's control does, where the browser
// leaves the key to the page; Ctrl with anything stays the browser's.
export function altShortcuts(target: EventTarget, actions: ReadonlyMap<string, () => void>): void {
  target.addEventListener('keydown', (event) => {
    const key = event as KeyboardEvent;
    if (!key.altKey || key.ctrlKey || key.metaKey || key.shiftKey) return;
    const letter = /^Key([A-Z])$/.exec(key.code)?.[1]?.toLowerCase() ?? key.key.toLowerCase();
    const action = actions.get(letter);
    if (!action) return;
    key.preventDefault();
    action();
  });
}
