// The program's languages as the build takes them: the codes of po/LINGUAS
// after Czech, the program's own, and each catalogue's texts as msgfmt compiles
// them (fuzzy and untranslated ones left out, so they stay Czech).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const poDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../po');

export function languageCodes() {
  const listed = fs.readFileSync(path.join(poDir, 'LINGUAS'), 'utf8').split('\n')
    .filter((line) => !line.startsWith('#')).flatMap((line) => line.split(/\s+/)).filter((code) => code !== '');
  return ['cs', ...listed];
}

// Czech -> the language's text, read from the .mo table msgfmt writes.
const tables = new Map();
export function catalogue(code) {
  if (code === 'cs') return new Map();
  if (!tables.has(code)) {
    const mo = execFileSync('msgfmt', ['--endianness=little', '-o', '-', path.join(poDir, `${code}.po`)]);
    const word = (at) => mo.readUInt32LE(at);
    const text = (at) => mo.toString('utf8', word(at + 4), word(at + 4) + word(at));
    const map = new Map();
    for (let i = 0; i < word(8); ++i) map.set(text(word(12) + 8 * i), text(word(16) + 8 * i));
    map.delete('');
    tables.set(code, map);
  }
  return tables.get(code);
}

// A Czech text as the language shows it.
export function inLanguage(code, czech) { return catalogue(code).get(czech) ?? czech; }

// The language's name in itself, as its selector and menu list it.
export function ownName(code) { return inLanguage(code, 'Čeština'); }
