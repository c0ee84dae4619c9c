// The page's outline for screen readers, in reading order: the program's
// title (the heading above it, intro.js), the schematic as a region with a
// heading of its own, its column of controls inside it as another, and the
// explanation below (explanation.js). The headings are out of sight: the
// picture is the same with them or without.

let made = 0;

// A heading of `level` out of sight as the first child of `node`, which
// becomes a region it names.
function headed(node, level) {
  const heading = document.createElement(`h${level}`);
  heading.className = 'visually-hidden';
  heading.id = `outline-${++made}`;
  node.prepend(heading);
  node.setAttribute('role', node.getAttribute('role') ?? 'region');
  node.setAttribute('aria-labelledby', heading.id);
  return heading;
}

export class Outline {
  // t: the translation of a Czech text; scene: the schematic's node; column:
  // the node of its controls, wherever the layout puts it.
  constructor(t, scene, column) {
    this.t = t;
    this.headings = [
      { node: headed(scene, 2), czech: 'Schéma klopného obvodu' },
      { node: headed(column, 3), czech: 'Ovládání' },
    ];
    this.retranslate();
  }

  retranslate() {
    for (const { node, czech } of this.headings) node.textContent = this.t(czech);
  }
}
