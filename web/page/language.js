// The language the page speaks: the one the address asks for (?lang=de, for
// this visit only), else the one an earlier visit chose with the selector or
// kovarex.lang (kept in localStorage), else the first of the browser's
// languages the page speaks, else Czech. The core keeps its Czech captions;
// only what the page shows changes.

const kStorageKey = 'kovarex.lang';

export class Language {
  // onChange() shows every text anew after a change of language. `select` is
  // the list of the languages for above the program, each in its own name.
  constructor(core, onChange) {
    this.core = core;
    this.onChange = onChange;
    this.codes = core.languages().map((l) => l.code);
    const select = document.createElement('select');
    select.className = 'language';
    for (const { code, name } of core.languages()) {
      const option = select.appendChild(document.createElement('option'));
      option.value = code;
      option.textContent = name;
      option.lang = code;
    }
    // While a language is being shown the list is moved into the new lines,
    // which takes its focus: the browser then commits a choice still open in
    // it, one made before the language being shown, and that one must not
    // overrule it.
    select.addEventListener('change', () => { if (!this.showing) this.choose(select.value); });
    this.select = select;
    this.showing = false;
  }

  // The language of a fresh page load: `asked` by the address (a code it
  // speaks, or undefined), else the one kept, else the browser's.
  initial(asked) {
    if (asked) return asked;
    const kept = this.stored();
    if (kept && this.codes.includes(kept)) return kept;
    return this.browsers() || this.codes[0];
  }

  // The first of the browser's languages ("de-AT", "de") the page speaks, or
  // undefined.
  browsers() {
    const wanted = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [navigator.language];
    for (const tag of wanted) {
      const code = String(tag || '').split('-')[0].toLowerCase();
      if (this.codes.includes(code)) return code;
    }
    return undefined;
  }

  stored() {
    try { return localStorage.getItem(kStorageKey); } catch { return null; }
  }

  // Shows `code` without keeping it; false when the page does not speak it.
  show(code) {
    if (!this.codes.includes(code) || !this.core.setLanguage(code)) return false;
    this.code = code;
    document.documentElement.lang = code;
    this.showing = true;
    try {
      this.onChange();
    } finally {
      this.showing = false;
    }
    this.select.value = code;
    return true;
  }

  // Shows `code` and keeps it for the next visit.
  choose(code) {
    if (!this.show(code)) return false;
    try { localStorage.setItem(kStorageKey, code); } catch { /* private mode: this visit only */ }
    return true;
  }

  // Names the list in the current language.
  retranslate() {
    const t = (czech) => this.core.tr(czech);
    this.select.setAttribute('aria-label', t('Jazyk / Language'));
  }
}
