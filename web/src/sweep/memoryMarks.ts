// The WebAssembly memory of the page's core and of each worker's, as the
// latest performance mark of its name holds it, for measuring programs.
export function markMemory(name: string, bytes: number): void {
  performance.clearMarks(name);
  performance.mark(name, { detail: bytes });
}
