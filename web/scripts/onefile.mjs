// Writes the one HTML file: the page's script and the core inline, the
// pictures as data URLs and the catalogues as JSON, so that it opens from
// file:// with no network.
//   node onefile.mjs <page.js> <core.js> <resources dir> <translations dir> <out.html>
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';

const [pagePath, corePath, resources, translations, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: onefile.mjs <page.js> <core.js> <resources dir> <translations dir> <out.html>');
  process.exit(2);
}

const pictureTypes = { '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.png': 'image/png' };

// The pictures as the drawing tool wrote them, by file name.
function pictures() {
  const found = {};
  for (const name of readdirSync(resources).sort()) {
    const type = pictureTypes[extname(name).toLowerCase()];
    if (type) found[name] = `data:${type};base64,${readFileSync(join(resources, name)).toString('base64')}`;
  }
  return found;
}

function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|amp|lt|gt|quot|apos);/gi, (_, entity) => {
    const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[entity.toLowerCase()];
    if (named) return named;
    return String.fromCodePoint(entity[1] === 'x' || entity[1] === 'X' ? parseInt(entity.slice(2), 16) : parseInt(entity.slice(1), 10));
  });
}

// A Qt catalogue (kolvane_<language>.ts) as { context: { source: translation } };
// entries not finished or gone from the sources are left out.
function readCatalogue(xml) {
  const contexts = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(body)?.[1] ?? '');
    const messages = (contexts[name] ??= {});
    for (const [, message] of body.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation( type="[^"]*")?>([\s\S]*?)<\/translation>/.exec(message);
      if (!source || !translation || translation[1]) continue;
      const forms = [...translation[2].matchAll(/<numerusform>([\s\S]*?)<\/numerusform>/g)].map((m) => m[1]);
      messages[unescapeXml(source[1])] = unescapeXml(forms.length ? forms[0] : translation[2]);
    }
  }
  return contexts;
}

function catalogues() {
  const found = {};
  for (const name of readdirSync(translations).sort()) {
    const language = /^kolvane_([a-z]+)\.ts$/.exec(name)?.[1];
    if (language) found[language] = readCatalogue(readFileSync(join(translations, name), 'utf8'));
  }
  return found;
}

// Inline script text that cannot end its element early.
function inline(text) {
  return text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');
}

function json(value) {
  return JSON.stringify(value).replace(/</g, '\\u003c');
}

const html = `<!doctype html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kolvane Versuch</title>
<style>
html, body { margin: 0; height: 100%; background: #fff; }
body { display: flex; align-items: center; justify-content: center; }
canvas.tube { max-width: 100%; image-rendering: pixelated; }
</style>
<script type="application/json" id="kolvane-pictures">${json(pictures())}</script>
<script type="application/json" id="kolvane-catalogue">${json(catalogues())}</script>
<script id="kolvane-core">${inline(readFileSync(corePath, 'utf8'))}</script>
<script type="module">${inline(readFileSync(pagePath, 'utf8'))}</script>
</head>
<body></body>
</html>
`;
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, html);
console.log(`${basename(out)}: ${(Buffer.byteLength(html) / 1024).toFixed(0)} KiB`);
