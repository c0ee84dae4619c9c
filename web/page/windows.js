// The panels, the label and the push buttons as real HTML elements, built from
// the program's element table and kept in step with the properties its
// handlers write. Pictures and paint boxes are not here: the canvas shows them.

// The 3D frame of a panel: rings of one pixel, lit from the top left. Each
// ring's bottom-right band is listed (so painted) above its top-left band:
// the corner pixels they share take the bottom-right colour.
function bevelShadow(bevel, width, colours) {
  if (bevel === 'bvNone') return 'none';
  const topLeft = cssColor(bevel === 'bvRaised' ? colours.light : colours.shadow);
  const bottomRight = cssColor(bevel === 'bvRaised' ? colours.shadow : colours.light);
  const rings = [];
  for (let i = 1; i <= width; ++i) rings.push(`inset -${i}px -${i}px 0 0 ${bottomRight}`, `inset ${i}px ${i}px 0 0 ${topLeft}`);
  return rings.join(', ');
}

// The same frame drawn on a canvas, in layout pixels: the rings from the
// innermost out, each bottom-right band over its top-left one, so that the
// outer rings and the shared corners end up as the shadows above paint them.
function drawBevel(ctx, bevel, width, w, h, colours) {
  if (bevel === 'bvNone') return;
  const topLeft = cssColor(bevel === 'bvRaised' ? colours.light : colours.shadow);
  const bottomRight = cssColor(bevel === 'bvRaised' ? colours.shadow : colours.light);
  for (let i = width; i >= 1; --i) {
    ctx.fillStyle = topLeft;
    ctx.fillRect(0, 0, w, i);
    ctx.fillRect(0, 0, i, h);
    ctx.fillStyle = bottomRight;
    ctx.fillRect(0, h - i, w, i);
    ctx.fillRect(w - i, 0, i, h);
  }
}

// A push button's face as kovarex.css draws it: a gradient in a rounded grey
// frame one pixel shorter than the button, blue while the keyboard's focus shows.
function drawButtonFace(ctx, w, h, focusShown) {
  ctx.fillStyle = focusShown ? '#308cc6' : '#b6b6b6';
  ctx.beginPath();
  ctx.roundRect(0, 0, w, h - 1, 2);
  ctx.fill();
  const face = ctx.createLinearGradient(0, 1, 0, h - 2);
  face.addColorStop(0, '#fefefe');
  face.addColorStop(1, '#eeeeee');
  ctx.fillStyle = face;
  ctx.beginPath();
  ctx.roundRect(1, 1, w - 2, h - 3, 1);
  ctx.fill();
}

function cssColor(rgb) {
  return '#' + rgb.toString(16).padStart(6, '0');
}

export class Windows {
  // onClick(index) receives every click the mouse completes on an element.
  constructor(core, host, onClick) {
    this.core = core;
    this.defs = core.elements();
    this.nodes = new Map();   // element index -> node
    this.shown = new Map();   // element index -> last state written to the node
    this.target = 0;          // the push buttons' least size for clicks (setNarrow)
    for (const def of this.defs) {
      const node = this.create(def);
      if (node === null) continue;
      node.id = def.name;
      node.dataset.element = String(def.index);
      node.classList.add('element');
      if (def.font) {
        // The face from the program's table; the class keeps the line height.
        node.classList.add('font-' + def.font);
        node.style.fontFamily = `${def.fontFamily}, ${def.kind === 'Button' ? 'sans-serif' : 'serif'}`;
        node.style.fontSize = `${def.fontSize}px`;
        node.style.fontWeight = def.fontBold ? 'bold' : 'normal';
      }
      // The caption has a node of its own, apart from the element's children.
      node.caption = node.appendChild(document.createElement('span'));
      (def.parent < 0 ? host : this.nodes.get(def.parent)).appendChild(node);
      this.nodes.set(def.index, node);
      if (def.clickable) node.addEventListener('click', () => onClick(def.index));
    }
    this.scene = this.nodes.get(this.defs.find((d) => d.parent < 0).index);
    // Every element once; from then on only those the program reports changed.
    this.core.takeChangedElements();
    for (const index of this.nodes.keys()) this.syncElement(index);
    // Screen readers read the column in document order: make it the order
    // on the screen, top to bottom.
    for (const node of this.nodes.values()) {
      if (node === this.scene) continue;
      const children = [...node.children].filter((c) => c.dataset.element !== undefined);
      children.sort((a, b) => this.shown.get(+a.dataset.element).top - this.shown.get(+b.dataset.element).top);
      for (const c of children) node.appendChild(c);
    }
    // Like the desktop's panels, nothing here but a push button takes the
    // focus from a press of the mouse.
    // The column: the scene's panel that holds the panels used as buttons;
    // it keeps the rule when it stands in a row of its own.
    this.column = [...this.nodes.values()].find((n) => n.parentNode === this.scene && n.querySelector('[role="button"]'));
    const keepFocus = (e) => {
      if (!e.target.closest('button')) e.preventDefault();
    };
    this.scene.addEventListener('mousedown', keepFocus);
    this.column.addEventListener('mousedown', (e) => {
      if (!this.scene.contains(this.column)) keepFocus(e);
    });
    this.columnPlace = document.createComment('column');
  }

  // The column's width in layout pixels, from the scene's left edge.
  columnRight() {
    const at = this.shown.get(+this.column.dataset.element);
    return at.left + at.width;
  }

  // The narrow layout: the column goes into `row` (the page's styles lay its
  // panels out in a row there), and each push button on the scene takes the
  // clicks of at least `target` layout pixels square around its middle, its
  // face as it was. row null: the column back in the scene, the buttons as
  // the form has them.
  setNarrow(row, target) {
    const inRow = this.column.parentNode !== this.scene;
    if (row && !inRow) {
      this.column.replaceWith(this.columnPlace);
      row.appendChild(this.column);
    } else if (!row && inRow) {
      this.columnPlace.replaceWith(this.column);
    }
    if (target === this.target) return;
    this.target = target;
    for (const d of this.defs) if (d.kind === 'Button') this.placeButton(d.index);
  }

  // A push button's box grown to the target, if smaller, around the same
  // middle; the face stays inset to the form's size.
  placeButton(index) {
    const now = this.shown.get(index);
    const style = this.nodes.get(index).style;
    const grow = (size) => Math.max(0, Math.ceil((this.target - size) / 2));
    const x = grow(now.width);
    const y = grow(now.height);
    style.left = now.left - x + 'px';
    style.top = now.top - y + 'px';
    style.width = now.width + 2 * x + 'px';
    style.height = now.height + 2 * y + 'px';
    style.setProperty('--inset-x', x + 'px');
    style.setProperty('--inset-y', y + 'px');
  }

  create(def) {
    switch (def.kind) {
      case 'Panel': {
        const node = document.createElement('div');
        node.classList.add(def.parent < 0 ? 'scene' : 'panel');
        if (def.clickable) node.setAttribute('role', 'button');
        return node;
      }
      case 'Label': {
        const node = document.createElement('div');
        node.classList.add('label');
        return node;
      }
      case 'Button': {
        const node = document.createElement('button');
        node.type = 'button';
        node.classList.add('button');
        return node;
      }
      default:
        return null;
    }
  }

  // The push buttons in tab order.
  buttons() {
    return this.defs.filter((d) => d.kind === 'Button').sort((a, b) => a.tabOrder - b.tabOrder)
      .map((d) => ({ index: d.index, node: this.nodes.get(d.index) }));
  }

  visible(index) { return this.shown.get(index).visible; }

  // Draws the panels, the label and the buttons that show onto `ctx`, in
  // layout pixels with the scene's top-left at 0, 0: the frames as the page's
  // styles draw them, each caption where the browser laid it out, in its font.
  // cssScale: the scene's present enlargement on the page.
  drawOnto(ctx, cssScale) {
    const origin = this.scene.getBoundingClientRect();
    for (const [index, node] of this.nodes) {
      if (node === this.scene || node.getClientRects().length === 0) continue;
      const def = this.defs[index];
      const now = this.shown.get(index);
      const at = this.core.windowRect(index);
      ctx.save();
      ctx.translate(at.left, at.top);
      if (def.kind !== 'Label') {
        ctx.beginPath();
        ctx.rect(0, 0, at.width, at.height);
        ctx.clip();
      }
      if (def.kind === 'Panel') {
        ctx.fillStyle = cssColor(now.color);
        ctx.fillRect(0, 0, at.width, at.height);
        drawBevel(ctx, now.bevel, def.bevelWidth, at.width, at.height, this.core.bevelColours);
      } else if (def.kind === 'Button') {
        drawButtonFace(ctx, at.width, at.height, node.matches(':focus-visible'));
      }
      const text = node.caption.textContent;
      if (text && !this.scene.contains(node)) {
        // In the row of the narrow layout the caption is laid out apart from
        // the scene: here it goes in the middle of the form's box.
        ctx.font = `${def.fontBold ? 'bold' : 'normal'} ${def.fontSize}px ${node.style.fontFamily}`;
        ctx.fillStyle = getComputedStyle(node.caption).color;
        ctx.textBaseline = 'middle';
        ctx.textAlign = 'center';
        ctx.fillText(text, at.width / 2, at.height / 2);
      } else if (text) {
        const style = getComputedStyle(node.caption);
        ctx.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        ctx.fillStyle = style.color;
        ctx.textBaseline = 'alphabetic';
        ctx.textAlign = 'left';
        const box = node.caption.getBoundingClientRect();
        const x = (box.left - origin.left) / cssScale - at.left;
        const y = (box.top - origin.top) / cssScale - at.top;
        ctx.fillText(text, x, y + ctx.measureText(text).fontBoundingBoxAscent);
      }
      ctx.restore();
    }
  }

  // Shows every caption anew in the core's current language; the captions
  // themselves, as the program keeps them, stay Czech.
  retranslate() {
    for (const [index, node] of this.nodes) {
      const shown = this.shown.get(index);
      if (shown && node.caption) node.caption.textContent = this.core.tr(shown.caption);
      if (shown && this.defs[index].kind === 'Label') this.placeLabel(index, node);
    }
  }

  // Where the desktop puts the label for its caption's width in whole pixels:
  // centred on the box of the Czech caption. The width is measured in the
  // caption's font on a canvas, not read from the page: reading it would lay
  // the page out at the start, before its first frame.
  placeLabel(index, node) {
    const def = this.defs[index];
    this.measure = this.measure || document.createElement('canvas').getContext('2d');
    this.measure.font = `${def.fontBold ? 'bold' : 'normal'} ${def.fontSize}px ${node.style.fontFamily}`;
    const box = this.core.shownLabelBox(index, Math.round(this.measure.measureText(node.caption.textContent).width));
    node.style.left = box.left + 'px';
    node.style.width = box.width + 'px';
  }

  // Copies the properties of the elements the program reports changed since
  // the last call to their nodes; returns the indices it reported.
  sync() {
    const changed = this.core.takeChangedElements();
    for (let i = 0; i < changed.length; ++i) {
      if (this.nodes.has(changed[i])) this.syncElement(changed[i]);
    }
    return changed;
  }

  syncElement(index) {
    const node = this.nodes.get(index);
    const def = this.defs[index];
    const now = this.core.state(index);
    const was = this.shown.get(index) || {};
    const style = node.style;
    if (now.left !== was.left) style.left = now.left + 'px';
    if (now.top !== was.top) style.top = now.top + 'px';
    if (now.width !== was.width) style.width = now.width + 'px';
    if (now.height !== was.height) style.height = now.height + 'px';
    if (now.visible !== was.visible) style.display = now.visible ? '' : 'none';
    if (def.kind === 'Panel' && now.color !== was.color) style.backgroundColor = cssColor(now.color);
    if (now.caption !== was.caption) node.caption.textContent = this.core.tr(now.caption);
    if (def.kind === 'Label' && (now.caption !== was.caption || now.left !== was.left || now.width !== was.width)) {
      this.placeLabel(index, node);
    }
    if (def.kind === 'Button' && this.target && (now.left !== was.left || now.top !== was.top ||
                                                  now.width !== was.width || now.height !== was.height)) {
      this.shown.set(index, now);
      this.placeButton(index);
    }
    if (def.kind === 'Panel' && (now.bevel !== was.bevel)) {
      style.boxShadow = bevelShadow(now.bevel, def.bevelWidth, this.core.bevelColours);
      // A panel used as a button is pressed while it shows the pressed look.
      if (def.clickable) node.setAttribute('aria-pressed', String(now.pressed));
    }
    this.shown.set(index, now);
  }
}
