// The lines above the program: what it shows, how to begin, and where the
// desktop program is, with the controls of the page in a row below them.
// Built here so that they come from the catalogues.

export class Intro {
  // host: the page's body, which the lines head; t(czech): a text in the
  // page's language; homepage: where the desktop program is; controls: the
  // nodes of the row below the lines (the list of languages, the explanation's
  // switch), followed by the button of the teacher's menu; openMenu(x, y,
  // byKeyboard, beneath): that button was pressed, and the menu opens beneath x, y.
  constructor(host, t, homepage, controls, openMenu) {
    this.host = host;
    this.t = t;
    this.homepage = homepage;
    this.controls = controls;
    this.header = null;
    // The teacher's menu from a button as well: a tablet has no right click.
    const menuButton = document.createElement('button');
    menuButton.type = 'button';
    menuButton.className = 'menu-button';
    menuButton.setAttribute('aria-haspopup', 'menu');
    menuButton.addEventListener('click', (e) => {
      const r = menuButton.getBoundingClientRect();
      openMenu(r.left, r.bottom, e.detail === 0, true);
    });
    this.menuButton = menuButton;
  }

  // Builds the lines anew in the current language. Moved into the new lines,
  // a control would drop the focus; the list keeps it, so that the arrow keys
  // go on through the languages.
  retranslate() {
    const t = this.t;
    const focused = document.activeElement;
    if (this.header) this.header.remove();
    const header = document.createElement('header');
    header.className = 'intro';
    header.appendChild(document.createElement('h1')).textContent = t('Kovarex: klopný obvod se dvěma tranzistory');
    const p = header.appendChild(document.createElement('p'));
    p.append(t('Pruhy podél vodičů ukazují, kudy teče proud, voltmetry napětí a žlutá výplň tranzistor, který vede. ' +
               'Zvolte režim a klepněte na START; v režimech s impulsy obvod překlápějí malá tlačítka u vstupů. ' +
               'Nabídku pro učitele otevře pravé tlačítko myši nebo tlačítko nad programem.'), ' ');
    const link = p.appendChild(document.createElement('a'));
    link.href = this.homepage;
    link.textContent = t('Program pro počítač');
    this.host.insertBefore(header, this.host.firstChild);
    const controls = header.appendChild(document.createElement('div'));
    controls.className = 'intro-controls';
    this.menuButton.textContent = t('Nabídka učitele');
    controls.append(...this.controls, this.menuButton);
    if (controls.contains(focused) && document.activeElement !== focused) focused.focus({ preventScroll: true });
    this.header = header;
  }
}
