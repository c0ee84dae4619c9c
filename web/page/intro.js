// The lines above the program: what it shows, how to begin, and where the
// desktop program is. Built here so that they come from the catalogues.
(function (ns) {
  'use strict';

  // homepage: where the desktop program is.
  function intro(host, t, homepage) {
    const header = document.createElement('header');
    header.className = 'intro';
    header.appendChild(document.createElement('h1')).textContent = t('Kovarex: klopný obvod se dvěma tranzistory');
    const p = header.appendChild(document.createElement('p'));
    p.append(t('Pruhy podél vodičů ukazují, kudy teče proud, voltmetry napětí a žlutá výplň tranzistor, který vede. ' +
               'Zvolte vlevo režim a klepněte na START; v režimech s impulsy obvod překlápějí malá tlačítka u vstupů. ' +
               'Nabídku pro učitele otevře pravé tlačítko myši nebo tlačítko nad programem.'), ' ');
    const link = p.appendChild(document.createElement('a'));
    link.href = homepage;
    link.textContent = t('Program pro počítač');
    host.insertBefore(header, host.firstChild);
    return header;
  }

  ns.intro = intro;
})(window.KovarexPage = window.KovarexPage || {});
