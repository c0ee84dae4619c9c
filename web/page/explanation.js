// The explanation below the program, as the desktop's strip shows it: what
// just happened, what the circuit does now and what the mode demonstrates, in
// the page's language; a button beside it switches it on and off. Over the
// canvas, every part of the schematic names itself to the mouse (title) and to
// screen readers (aria-label).
(function (ns) {
  'use strict';

  // The order and look of the strip's paragraphs.
  const kSlots = [
    { slot: 'event', className: 'explanation-event' },
    { slot: 'now', className: 'explanation-now' },
    { slot: 'mode', className: 'explanation-mode' },
  ];

  class Explanation {
    // host: where the strip goes (after the scene); scene: the scene's node.
    constructor(core, host, scene, width, shown) {
      const t = (czech) => core.tr(czech);
      this.core = core;
      this.row = document.createElement('div');
      this.row.className = 'explanation-row';
      this.strip = document.createElement('div');
      this.strip.className = 'explanation';
      this.strip.style.width = width + 'px';
      this.strip.setAttribute('role', 'region');
      // Read out when it changes, without interrupting.
      this.strip.setAttribute('aria-live', 'polite');
      this.toggle = document.createElement('button');
      this.toggle.type = 'button';
      this.toggle.className = 'explanation-toggle';
      this.toggle.addEventListener('click', () => this.setShown(!this.shown));
      this.row.append(this.strip, this.toggle);
      host.appendChild(this.row);

      // Above the canvas, below the panels and buttons, bottom to top.
      this.areas = core.parts().map((p) => {
        const node = document.createElement('div');
        node.className = 'part-area';
        node.dataset.part = p.key;
        node.style.left = p.left + 'px';
        node.style.top = p.top + 'px';
        node.style.width = p.width + 'px';
        node.style.height = p.height + 'px';
        node.setAttribute('role', 'img');
        return { index: p.index, node, live: null, label: () => `${t(p.name)}: ${t(p.role)}` };
      });
      const canvas = scene.querySelector('.scene-canvas');
      canvas.after(...this.areas.map((a) => a.node));

      this.t = t;
      this.retranslate();
      this.setShown(shown);
    }

    // Shows the button, the parts' names and the strip in the current language.
    retranslate() {
      this.strip.setAttribute('aria-label', this.t('Vysvětlení'));
      this.toggle.textContent = this.t('Vysvětlení');
      for (const area of this.areas) {
        area.node.title = area.label();
        area.node.setAttribute('aria-label', area.label());
      }
      this.shownJson = null;
      this.sync();
    }

    setShown(shown) {
      this.shown = shown;
      this.strip.hidden = !shown;
      this.toggle.setAttribute('aria-pressed', String(shown));
    }

    // Copies what changed: the texts only when the explanation did.
    sync() {
      for (const area of this.areas) {
        const live = this.core.partLive(area.index);
        if (live !== area.live) area.node.style.display = live ? '' : 'none';
        area.live = live;
      }
      const json = this.core.explanationText();
      if (json === this.shownJson) return;
      this.shownJson = json;
      const e = JSON.parse(json);
      const paragraphs = kSlots.filter((s) => e[s.slot] !== null).map((s) => {
        const p = document.createElement('p');
        p.className = s.className;
        p.dataset.key = e[s.slot].key;
        p.textContent = this.core.tr(e[s.slot].text);
        return p;
      });
      this.strip.replaceChildren(...paragraphs);
    }
  }

  ns.Explanation = Explanation;
})(window.KovarexPage = window.KovarexPage || {});
