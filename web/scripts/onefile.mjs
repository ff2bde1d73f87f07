// Writes the one HTML file: the page (index.html) with its script and the core inline, the
// pictures as data URLs and the catalogues as JSON, so that it opens from
// file:// with no network.
//   node onefile.mjs <page.js> <core.js> <resources dir> <translations dir> <out.html>
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [pagePath, corePath, resources, translations, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: onefile.mjs <page.js> <core.js> <resources dir> <translations dir> <out.html>');
  process.exit(2);
}

const pictureTypes = { '.bmp': 'image/bmp', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.png': 'image/png' };

// The pictures as the drawing tool wrote them, by file name; a language's
// own under its folder ("en/info.jpg").
function pictures(folder = resources, prefix = '') {
  const found = {};
  for (const entry of readdirSync(folder, { withFileTypes: true }).sort((a, b) => a.name.localeCompare(b.name))) {
    if (entry.isDirectory() && !prefix && /^[a-z]{2}$/.test(entry.name)) Object.assign(found, pictures(join(folder, entry.name), `${entry.name}/`));
    const type = pictureTypes[extname(entry.name).toLowerCase()];
    if (type && entry.isFile())
      found[prefix + entry.name] = `data:${type};base64,${readFileSync(join(folder, entry.name)).toString('base64')}`;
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

// The page's markup and style (web/index.html) with the data put in its head.
const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', 'index.html'), 'utf8');
const data = `<script type="application/json" id="kolvane-pictures">${json(pictures())}</script>
<script type="application/json" id="kolvane-catalogue">${json(catalogues())}</script>
<script id="kolvane-core">${inline(readFileSync(corePath, 'utf8'))}</script>
<script type="module">${inline(readFileSync(pagePath, 'utf8'))}</script>`;
const html = template.replace('<!-- kolvane:data -->', () => data);
mkdirSync(dirname(out), { recursive: true });
writeFileSync(out, html);
console.log(`${basename(out)}: ${(Buffer.byteLength(html) / 1024).toFixed(0)} KiB`);
