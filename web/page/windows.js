// The panels, the label and the push buttons as real HTML elements, built from
// the program's element table and kept in step with the properties its
// handlers write. Pictures and paint boxes are not here: the canvas shows them.
(function (ns) {
  'use strict';

  // The 3D frame of a panel: rings of one pixel, lit from the top left. Each
  // ring's bottom-right band is listed (so painted) above its top-left band:
  // the corner pixels they share take the bottom-right colour.
  const kLight = '#ffffff';
  const kShadow = '#808080';

  function bevelShadow(bevel, width) {
    if (bevel === 'bvNone') return 'none';
    const topLeft = bevel === 'bvRaised' ? kLight : kShadow;
    const bottomRight = bevel === 'bvRaised' ? kShadow : kLight;
    const rings = [];
    for (let i = 1; i <= width; ++i) rings.push(`inset -${i}px -${i}px 0 0 ${bottomRight}`, `inset ${i}px ${i}px 0 0 ${topLeft}`);
    return rings.join(', ');
  }

  function cssColor(rgb) {
    return '#' + rgb.toString(16).padStart(6, '0');
  }

  class Windows {
    // onClick(index) receives every click the mouse completes on an element.
    constructor(core, host, onClick) {
      this.core = core;
      this.defs = core.elements();
      this.nodes = new Map();   // element index -> node
      this.shown = new Map();   // element index -> last state written to the node
      for (const def of this.defs) {
        const node = this.create(def);
        if (node === null) continue;
        node.id = def.name;
        node.dataset.element = String(def.index);
        node.classList.add('element');
        if (def.font) node.classList.add('font-' + def.font);
        // The caption has a node of its own, apart from the element's children.
        node.caption = node.appendChild(document.createElement('span'));
        (def.parent < 0 ? host : this.nodes.get(def.parent)).appendChild(node);
        this.nodes.set(def.index, node);
        if (def.clickable) node.addEventListener('click', () => onClick(def.index));
      }
      this.scene = this.nodes.get(this.defs.find((d) => d.parent < 0).index);
      // Like the desktop's panels, nothing here but a push button takes the
      // focus from a press of the mouse.
      this.scene.addEventListener('mousedown', (e) => {
        if (!e.target.closest('button')) e.preventDefault();
      });
      this.core.takeChangedElements();
      for (const index of this.nodes.keys()) this.syncElement(index);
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

    // Copies the properties of the elements the program reports changed since
    // the last call to their nodes.
    sync() {
      for (const index of this.core.takeChangedElements()) {
        if (this.nodes.has(index)) this.syncElement(index);
      }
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
      if (now.caption !== was.caption) node.caption.textContent = now.caption;
      if (def.kind === 'Panel' && (now.bevel !== was.bevel)) {
        style.boxShadow = bevelShadow(now.bevel, def.bevelWidth);
        // A panel used as a button is pressed while its bevel is lowered.
        if (def.clickable) node.setAttribute('aria-pressed', String(now.bevel === 'bvLowered'));
      }
      this.shown.set(index, now);
    }
  }

  ns.Windows = Windows;
})(window.KovarexPage = window.KovarexPage || {});
