// The teacher's tools, the same entries, keys and texts as the desktop's
// right-click menu: hold and step, speed, zoom, full screen, the explanation,
// the picture, the last ten seconds as a GIF, a link to the present setting,
// the language and About. The menu opens on a right click, from the page's
// button above the program and from the keyboard (the context-menu key,
// Shift+F10) and is worked with the arrow keys, Return, Space and Escape.

export class Classroom {
  // t(czech): a text in the page's language.
  // languages: [{ code, name }] as the core lists them; about(): the About
  // box's texts in the page's language; fileName(extension, date): the name
  // the desktop proposes for a file of the picture.
  // hold(held): stops or restarts the real-time timer.
  // running(): whether the program's timer runs; tick(): one tick, followed
  // through the page.
  // speeds: [{ slowdown, name }] in the menu's order; speed(), setSpeed(slowdown).
  // zoom: { current() ('fit' or a whole zoom), maxScale, step(d) (the zoom a
  // step in d goes to, or null), set(zoom) }.
  // explanation: { shown, setShown(shown) }; lastSeconds: { saving,
  // gif(onStart) }; language: { code, choose(code) }.
  // picture(): the PNG of what the page shows, a promise of a Blob.
  // link(): the address of the present setting.
  // scene: the scene's node, where a menu from the keyboard opens when no
  // button has the focus.
  constructor({ t, languages, about, fileName, hold, running, tick, speeds, speed, setSpeed, zoom, explanation,
                lastSeconds, language, picture, link, scene }) {
    this.t = t;
    this.aboutTexts = about;
    this.fileName = fileName;
    this.hold = hold;
    this.running = running;
    this.tick = tick;
    this.speeds = speeds;
    this.speed = speed;
    this.zoom = zoom;
    this.explanation = explanation;
    this.lastSeconds = lastSeconds;
    this.language = language;
    this.picture = picture;
    this.link = link;
    this.scene = scene;
    this.held = false;
    // Each text as a call, so that a change of language can show it anew.
    this.texts = { pause: () => t('Pozastavit'), resume: () => t('Pokračovat') };
    this.menu = document.createElement('div');
    this.menu.className = 'menu';
    this.menu.setAttribute('role', 'menu');
    this.label = () => t('Nabídka učitele');
    this.menu.hidden = true;
    this.items = [];
    this.groups = [];
    this.entry = {};
    this.add('menuitem', 'pause', this.texts.pause, 'P', () => this.setHeld(!this.held));
    this.add('menuitem', 'step', () => t('Krok'), 'N', () => this.step());
    this.group(() => t('Rychlost'));
    for (const { slowdown, name } of speeds) {
      this.add('menuitemradio', `speed-${slowdown}`, () => t(name), '', () => setSpeed(slowdown));
    }
    this.group(() => t('Zvětšení'));
    this.add('menuitem', 'zoom-in', () => t('Zvětšit'), 'Ctrl++', () => this.zoomBy(1));
    this.add('menuitem', 'zoom-out', () => t('Zmenšit'), 'Ctrl+-', () => this.zoomBy(-1));
    for (let k = 1; k <= zoom.maxScale; ++k) {
      this.add('menuitemradio', `zoom-${k}`, () => `${k}×`, k === 1 ? 'Ctrl+0' : '', () => this.setZoom(k));
    }
    this.add('menuitemradio', 'zoom-fit', () => t('Přizpůsobit oknu'), '', () => this.setZoom('fit'));
    this.separator();
    this.add('menuitemcheckbox', 'fullscreen', () => t('Celá obrazovka'), 'F11', () => this.toggleFullScreen());
    this.add('menuitemcheckbox', 'explanation', () => t('Vysvětlení'), 'F2',
             () => explanation.setShown(!explanation.shown));
    this.separator();
    this.add('menuitem', 'save', () => t('Uložit obrázek…'), 'Ctrl+S', () => this.savePicture());
    this.add('menuitem', 'copy', () => t('Kopírovat obrázek'), 'Ctrl+C', () => this.copyPicture());
    this.add('menuitem', 'gif', () => t('Uložit posledních 10 s jako GIF…'), 'Ctrl+G', () => this.saveGif());
    this.add('menuitem', 'link', () => t('Kopírovat odkaz'), '', () => this.copyLink());
    // As on the desktop: each language in its own name, the choice kept.
    this.group(() => t('Jazyk / Language'));
    this.languages = languages.map(({ code, name }) => {
      const item = this.add('menuitemradio', `lang-${code}`, () => name, '', () => language.choose(code));
      item.lang = code;
      return { code, item };
    });
    this.separator();
    this.add('menuitem', 'about', () => t('O programu'), 'F1', () => this.about());
    document.body.appendChild(this.menu);
    this.status = document.body.appendChild(document.createElement('div'));
    this.status.className = 'status';
    this.status.setAttribute('role', 'status');
    this.status.hidden = true;
    this.dialog = this.aboutDialog();
    this.attach();
    this.retranslate();
  }

  // Shows every text of the menu in the current language.
  retranslate() {
    this.menu.setAttribute('aria-label', this.label());
    // The keys as the keyboard's caps read, like the desktop's menu (Strg+S in German).
    // TRANSLATORS: the Ctrl key as keyboards of your language label it ("Strg" in German).
    const ctrl = this.t('Ctrl');
    for (const item of this.items) {
      item.firstChild.textContent = item.label();
      if (item.keys) item.lastChild.textContent = item.keys.replace('Ctrl+', `${ctrl}+`);
    }
    for (const g of this.groups) {
      g.node.setAttribute('aria-label', g.label());
      g.heading.textContent = g.label();
    }
    this.dialog.remove();
    this.dialog = this.aboutDialog();
    this.refresh();
  }

  add(role, id, text, keys, run) {
    const item = document.createElement('div');
    item.setAttribute('role', role);
    item.id = `menu-${id}`;
    item.tabIndex = -1;
    item.className = 'menu-item';
    item.label = text;
    item.appendChild(document.createElement('span')).textContent = text();
    if (keys) {
      const k = item.appendChild(document.createElement('span'));
      k.className = 'menu-keys';
      item.keys = keys;
      item.setAttribute('aria-keyshortcuts', keys.replace('Ctrl++', 'Control+Plus').replace('Ctrl+', 'Control+'));
    }
    item.run = run;
    item.addEventListener('click', () => this.activate(item));
    item.addEventListener('mousemove', () => { if (document.activeElement !== item) item.focus(); });
    (this.groupNode || this.menu).appendChild(item);
    this.items.push(item);
    this.entry[id.replace(/-(\w)/g, (_, c) => c.toUpperCase())] = item;
    return item;
  }

  group(label) {
    this.separator();
    this.groupNode = this.menu.appendChild(document.createElement('div'));
    this.groupNode.setAttribute('role', 'group');
    const heading = this.groupNode.appendChild(document.createElement('div'));
    heading.className = 'menu-group';
    heading.setAttribute('aria-hidden', 'true');
    this.groups.push({ node: this.groupNode, heading, label });
  }

  separator() {
    this.groupNode = null;
    this.menu.appendChild(document.createElement('div')).setAttribute('role', 'separator');
  }

  activate(item) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    this.close();
    item.run();
    this.refresh();
  }

  // Shows each entry's present state.
  refresh() {
    this.entry.pause.firstChild.textContent = this.held ? this.texts.resume() : this.texts.pause();
    this.entry.step.setAttribute('aria-disabled', String(!(this.held && this.running())));
    for (const { slowdown } of this.speeds) {
      this.entry[`speed${slowdown}`].setAttribute('aria-checked', String(this.speed() === slowdown));
    }
    const zoom = this.zoom.current();
    for (let k = 1; k <= this.zoom.maxScale; ++k) this.entry[`zoom${k}`].setAttribute('aria-checked', String(zoom === k));
    this.entry.zoomFit.setAttribute('aria-checked', String(zoom === 'fit'));
    this.entry.zoomIn.setAttribute('aria-disabled', String(this.zoom.step(1) === null));
    this.entry.zoomOut.setAttribute('aria-disabled', String(this.zoom.step(-1) === null));
    this.entry.fullscreen.setAttribute('aria-checked', String(document.fullscreenElement !== null));
    this.entry.explanation.setAttribute('aria-checked', String(this.explanation.shown));
    this.entry.gif.setAttribute('aria-disabled', String(this.lastSeconds.saving));
    for (const { code, item } of this.languages) item.setAttribute('aria-checked', String(this.language.code === code));
  }

  // After an event: the menu shows its entries' states when it opens; closed,
  // nothing reads them.
  afterEvent() {
    if (!this.menu.hidden) this.refresh();
  }

  setHeld(held) {
    this.held = held;
    this.hold(held);
  }

  step() {
    if (this.held && this.running()) this.tick();
  }

  zoomBy(d) {
    const zoom = this.zoom.step(d);
    if (zoom !== null) this.zoom.set(zoom);
  }

  setZoom(zoom) { this.zoom.set(zoom); }

  toggleFullScreen() {
    const done = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
    done.catch((e) => console.warn(`Kovarex: full screen refused: ${e.message}`)).finally(() => this.refresh());
  }

  // Offers `blob` as a download under `name`.
  static download(blob, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  // Under the name the desktop proposes, as the GIF is.
  async savePicture() {
    const name = this.fileName('png', new Date());
    Classroom.download(await this.picture(), name);
  }

  // The last ten seconds of the page's picture, under the name the desktop
  // proposes for the moment asked. While the frames are encoded a line says
  // so and the entry waits.
  async saveGif() {
    const name = this.fileName('gif', new Date());
    try {
      const blob = await this.lastSeconds.gif(() => {
        this.status.textContent = this.t('Ukládám GIF…');
        this.status.hidden = false;
        this.refresh();
      });
      if (blob === null) this.notice(this.t('Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START.'));
      else Classroom.download(blob, name);
    } catch (e) {
      console.warn(`Kovarex: ${e.message}`);
    } finally {
      this.status.hidden = true;
      this.refresh();
    }
  }

  // A message with a button that closes it, as the desktop's warnings show;
  // `copyable`, when given, stands below it selected, to be copied by hand.
  notice(text, copyable) {
    const dialog = document.body.appendChild(document.createElement('dialog'));
    dialog.className = 'about notice';
    dialog.appendChild(document.createElement('p')).textContent = text;
    const form = dialog.appendChild(document.createElement('form'));
    form.method = 'dialog';
    if (copyable !== undefined) {
      const field = form.appendChild(document.createElement('input'));
      field.className = 'copyable';
      field.readOnly = true;
      field.value = copyable;
      field.addEventListener('focus', () => field.select());
      field.autofocus = true;
    }
    form.appendChild(document.createElement('button')).textContent = this.t('Zavřít');
    dialog.addEventListener('close', () => dialog.remove());
    dialog.showModal();
  }

  // Where the browser refuses the clipboard (a setting, an older browser),
  // the teacher is told so instead of finding nothing to paste.
  async copyPicture() {
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': this.picture() })]);
    } catch (e) {
      console.warn(`Kovarex: the browser did not let the page copy the picture: ${e.message}`);
      this.notice(this.t('Prohlížeč nedovolil obrázek zkopírovat. Uložte ho jako soubor (Ctrl+S).'));
    }
  }

  async copyLink() {
    const link = this.link();
    try {
      await navigator.clipboard.writeText(link);
    } catch (e) {
      console.warn(`Kovarex: the browser did not let the page copy the link ${link}: ${e.message}`);
      this.notice(this.t('Prohlížeč nedovolil odkaz zkopírovat. Zkopírujte si ho odsud:'), link);
    }
  }

  aboutDialog() {
    const about = this.aboutTexts();
    const dialog = document.body.appendChild(document.createElement('dialog'));
    dialog.className = 'about';
    dialog.setAttribute('aria-labelledby', 'about-title');
    const title = dialog.appendChild(document.createElement('h2'));
    title.id = 'about-title';
    title.textContent = about.title;
    // The catalogues' own markup: the name in bold.
    dialog.appendChild(document.createElement('p')).innerHTML = about.version;
    // A word of digits and hyphens is an identifier (the licence's
    // GPL-3.0-or-later), kept on one line: a browser would break it at a hyphen.
    const words = (text) => text.split(/(\S*(?:\d\S*-|-\S*\d)\S*)/).map((part, i) => {
      if (i % 2 === 0) return part;
      const span = document.createElement('span');
      span.className = 'unbroken';
      span.textContent = part;
      return span;
    });
    for (const { text, address } of about.paragraphs) {
      const p = dialog.appendChild(document.createElement('p'));
      const at = address ? text.indexOf(address) : -1;
      if (at < 0) {
        p.append(...words(text));
        continue;
      }
      const link = document.createElement('a');
      link.href = address;
      link.target = '_blank';
      link.rel = 'noopener';
      link.textContent = address;
      p.append(...words(text.slice(0, at)), link, ...words(text.slice(at + address.length)));
    }
    const form = dialog.appendChild(document.createElement('form'));
    form.method = 'dialog';
    const close = form.appendChild(document.createElement('button'));
    close.textContent = this.t('Zavřít');
    close.autofocus = true;
    return dialog;
  }

  about() { if (!this.dialog.open) this.dialog.showModal(); }

  open(x, y, byKeyboard) {
    this.refresh();
    this.returnFocus = this.menu.hidden ? document.activeElement : this.returnFocus;
    this.menu.hidden = false;
    // Measured at the window's corner, where nothing narrows it, and to the
    // fraction of a pixel: a size rounded down would put its edge outside.
    this.menu.style.left = '0px';
    this.menu.style.top = '0px';
    const { width, height } = this.menu.getBoundingClientRect();
    this.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    this.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    if (byKeyboard) this.items[0].focus();
    else this.menu.focus();
  }

  close() {
    if (this.menu.hidden) return;
    this.menu.hidden = true;
    if (this.returnFocus && this.returnFocus.focus) this.returnFocus.focus({ preventScroll: true });
  }

  move(by) {
    const at = this.items.indexOf(document.activeElement);
    const n = this.items.length;
    const next = at < 0 ? (by > 0 ? 0 : n - 1) : (at + by + n) % n;
    this.items[next].focus();
  }

  // Where a menu opened from the keyboard appears: by the focused button, or
  // at the top left of the scene.
  keyboardPlace() {
    const node = document.activeElement && document.activeElement !== document.body
      ? document.activeElement : this.scene;
    const r = node.getBoundingClientRect();
    return [r.left + Math.min(r.width, 16), r.top + Math.min(r.height, 16)];
  }

  shortcut(e) {
    const ctrl = e.ctrlKey || e.metaKey;
    if (e.altKey) return null;
    // A letter typed into the list of languages chooses there (P: Polski).
    const typing = e.target instanceof Element && e.target.closest('select, input, textarea, [contenteditable]');
    if (typing && !ctrl && e.key.length === 1) return null;
    if (!ctrl && !e.shiftKey) {
      switch (e.key) {
        case 'p': case 'P': return this.entry.pause;
        case 'n': case 'N': return this.entry.step;
        case 'F11': return this.entry.fullscreen;
        case 'F2': return this.entry.explanation;
        case 'F1': return this.entry.about;
      }
    }
    if (ctrl) {
      switch (e.key) {
        case '+': case '=': return this.entry.zoomIn;
        case '-': return this.entry.zoomOut;
        case '0': return this.entry.zoom1;
        case 's': case 'S': return this.entry.save;
        case 'g': case 'G': return this.entry.gif;
        case 'c': case 'C': return window.getSelection().isCollapsed ? this.entry.copy : null;
      }
    }
    return null;
  }

  attach() {
    this.menu.tabIndex = -1;
    document.addEventListener('contextmenu', (e) => {
      if (document.querySelector('dialog[open]')) return;
      e.preventDefault();
      const byKeyboard = e.button !== 2 && e.clientX === 0 && e.clientY === 0;
      const [x, y] = byKeyboard ? this.keyboardPlace() : [e.clientX, e.clientY];
      this.open(x, y, byKeyboard);
    });
    document.addEventListener('mousedown', (e) => {
      if (!this.menu.hidden && !this.menu.contains(e.target)) this.close();
    });
    window.addEventListener('blur', () => this.close());
    this.menu.addEventListener('keydown', (e) => {
      const handled = () => { e.preventDefault(); e.stopPropagation(); };
      switch (e.key) {
        case 'ArrowDown': handled(); this.move(1); return;
        case 'ArrowUp': handled(); this.move(-1); return;
        case 'Home': handled(); this.items[0].focus(); return;
        case 'End': handled(); this.items[this.items.length - 1].focus(); return;
        case 'Escape': case 'Tab': handled(); this.close(); return;
        case 'Enter': case ' ':
          handled();
          if (this.items.includes(document.activeElement)) this.activate(document.activeElement);
          return;
      }
    });
    document.addEventListener('keydown', (e) => {
      if (document.querySelector('dialog[open]')) return;
      if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
        e.preventDefault();
        const [x, y] = this.keyboardPlace();
        if (this.menu.hidden) this.open(x, y, true);
        return;
      }
      const item = this.shortcut(e);
      if (!item) return;
      e.preventDefault();
      if (!e.repeat || item === this.entry.step) this.activate(item);
    });
    document.addEventListener('fullscreenchange', () => this.refresh());
  }
}
