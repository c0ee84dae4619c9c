// The explanation below the program, as the desktop's strip shows it: one
// paragraph of at most three lines, its lead in bold, chosen by the core, in
// the page's language; a button beside it switches it on and off. Over the
// canvas, every part of the schematic names itself to the mouse (title) and to
// screen readers (aria-label).

export class Explanation {
  // host: where the strip goes (the program's area; the stage places it
  // under the scene); canvas: the scene's canvas, above which the parts name
  // themselves; width: the scene's in layout pixels; shown: whether the strip
  // shows at first; onToggle: the switch was pressed, and the session decides.
  constructor(core, host, canvas, width, shown, onToggle) {
    const t = (czech) => core.tr(czech);
    this.core = core;
    this.strip = document.createElement('div');
    this.strip.className = 'explanation';
    this.strip.style.width = width + 'px';
    this.strip.setAttribute('role', 'region');
    // Read out when it changes, without interrupting.
    this.strip.setAttribute('aria-live', 'polite');
    // The switch goes in the lines above the program (see intro.js).
    this.toggle = document.createElement('button');
    this.toggle.type = 'button';
    this.toggle.className = 'explanation-toggle';
    this.toggle.addEventListener('click', onToggle);
    // Its heading stands before it, out of sight, since the strip's own text
    // is drawn into pictures.
    this.heading = document.createElement('h2');
    this.heading.className = 'visually-hidden';
    this.heading.id = 'explanation-heading';
    host.append(this.heading, this.strip);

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
      node.id = `part-${p.key}`;
      // With the values on, the session adds the part's current or voltage.
      const label = () => {
        const reading = core.session.partReadings[p.index];
        return reading ? `${t(p.name)}: ${t(p.role)} ${reading}` : `${t(p.name)}: ${t(p.role)}`;
      };
      return { bit: 2 ** p.index, node, label };
    });
    // They lie bottom to top, as they stack; screen readers meet them in the
    // reading order the session gives, through an owner of their own.
    const owner = document.createElement('div');
    owner.setAttribute('role', 'group');
    owner.setAttribute('aria-owns', core.parts().sort((a, b) => a.reading - b.reading).map((p) => `part-${p.key}`).join(' '));
    canvas.after(owner, ...this.areas.map((a) => a.node));

    this.t = t;
    this.live = null;  // the parts shown, as partsLive() gives them
    this.retranslate();
    this.show(shown);
    this.sync();
  }

  // Shows the button, the parts' names and the strip in the current language.
  retranslate() {
    this.strip.setAttribute('aria-label', this.t('Vysvětlení'));
    this.heading.textContent = this.t('Vysvětlení');
    this.toggle.textContent = this.t('Vysvětlení');
    for (const area of this.areas) {
      area.node.title = area.label();
      area.node.setAttribute('aria-label', area.label());
    }
    this.shownJson = null;
    this.sync();
  }

  // Shows the strip or hides it, as the session has it now.
  setShown(shown) {
    this.show(shown);
    this.sync();
  }

  show(shown) {
    this.shown = shown;
    this.strip.hidden = !shown;
    this.heading.hidden = !shown;
    this.toggle.setAttribute('aria-pressed', String(shown));
  }

  // The strip's height in layout pixels while it shows, else 0.
  height() { return this.shown ? this.strip.offsetHeight : 0; }

  // Draws the strip as the page shows it onto `ctx`, in layout pixels from
  // its top left corner: its face and rule as the style sheet has them, and
  // each word where the browser laid it out, so that the lines break where
  // they break on the screen. cssScale: the strip's present enlargement.
  drawOnto(ctx, cssScale) {
    const style = getComputedStyle(this.strip);
    const width = this.strip.offsetWidth;
    const rule = parseFloat(style.borderTopWidth);
    ctx.fillStyle = style.backgroundColor;
    ctx.fillRect(0, 0, width, this.height());
    ctx.fillStyle = style.borderTopColor;
    ctx.fillRect(0, 0, width, rule);
    const origin = this.strip.getBoundingClientRect();
    const range = document.createRange();
    const walker = document.createTreeWalker(this.strip, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const font = getComputedStyle(node.parentElement);
      ctx.font = `${font.fontStyle} ${font.fontWeight} ${font.fontSize} ${font.fontFamily}`;
      ctx.fillStyle = font.color;
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      for (const word of node.data.matchAll(/\S+/g)) {
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        const box = range.getBoundingClientRect();
        const x = (box.left - origin.left) / cssScale;
        const y = (box.top - origin.top) / cssScale;
        ctx.fillText(word[0], x, y + ctx.measureText(word[0]).fontBoundingBoxAscent);
      }
    }
  }

  // Copies what changed: the texts only when the explanation did.
  sync() {
    if (this.core.session.partReadings !== this.partReadings) {
      this.partReadings = this.core.session.partReadings;
      for (const area of this.areas) {
        area.node.title = area.label();
        area.node.setAttribute('aria-label', area.label());
      }
    }
    const live = this.core.partsLive();
    if (live !== this.live) {
      for (const area of this.areas) area.node.style.display = live & area.bit ? '' : 'none';
      this.live = live;
    }
    // A hidden strip is brought up to date when it shows.
    if (!this.shown) return;
    const json = this.core.stripText();
    if (json === this.shownJson) return;
    this.shownJson = json;
    const s = JSON.parse(json);
    const p = document.createElement('p');
    const body = document.createElement('span');
    body.className = 'explanation-body';
    body.dataset.key = s.body.key;
    body.textContent = this.core.tr(s.body.text);
    if (s.lead !== null) {
      const lead = document.createElement('strong');
      lead.className = 'explanation-lead';
      lead.dataset.key = s.lead.key;
      lead.textContent = this.core.tr(s.lead.text);
      p.append(lead, ' ');
    }
    p.append(body);
    this.strip.replaceChildren(p);
  }
}
