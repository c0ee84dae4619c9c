// The teacher's tools, the same entries, keys and texts as the desktop's
// right-click menu: hold and step, speed, zoom, full screen, the explanation,
// the picture, the last ten seconds as a GIF, a link to the present setting,
// the language and About. The menu opens on a right click, from the page's
// button above the program and from the keyboard (the context-menu key,
// Shift+F10) and is worked with the arrow keys, Return, Space and Escape.
(function (ns) {
  'use strict';

  // shell: { core, stage, canvas, windows, clock, lastSeconds, explanation, language, speeds (core.speeds()), tick(), relayout(),
  //          setSpeed(s), speed(), modeWord(), showTitle(), t(czech) }
  class Classroom {
    constructor(shell) {
      this.shell = shell;
      this.held = false;
      const t = shell.t;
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
      for (const { slowdown, name } of shell.speeds) {
        this.add('menuitemradio', `speed-${slowdown}`, () => t(name), '', () => shell.setSpeed(slowdown));
      }
      this.group(() => t('Zvětšení'));
      this.add('menuitem', 'zoom-in', () => t('Zvětšit'), 'Ctrl++', () => this.zoomBy(1));
      this.add('menuitem', 'zoom-out', () => t('Zmenšit'), 'Ctrl+-', () => this.zoomBy(-1));
      for (let k = 1; k <= shell.stage.maxScale; ++k) {
        this.add('menuitemradio', `zoom-${k}`, () => `${k}×`, k === 1 ? 'Ctrl+0' : '', () => this.setZoom(k));
      }
      this.add('menuitemradio', 'zoom-fit', () => t('Přizpůsobit oknu'), '', () => this.setZoom('fit'));
      this.separator();
      this.add('menuitemcheckbox', 'fullscreen', () => t('Celá obrazovka'), 'F11', () => this.toggleFullScreen());
      this.add('menuitemcheckbox', 'explanation', () => t('Vysvětlení'), 'F2',
               () => shell.explanation.setShown(!shell.explanation.shown));
      this.separator();
      this.add('menuitem', 'save', () => t('Uložit obrázek…'), 'Ctrl+S', () => this.savePicture());
      this.add('menuitem', 'copy', () => t('Kopírovat obrázek'), 'Ctrl+C', () => this.copyPicture());
      this.add('menuitem', 'gif', () => t('Uložit posledních 10 s jako GIF…'), 'Ctrl+G', () => this.saveGif());
      this.add('menuitem', 'link', () => t('Kopírovat odkaz'), '', () => this.copyLink());
      // As on the desktop: each language in its own name, the choice kept.
      this.group(() => t('Jazyk / Language'));
      this.languages = shell.core.languages().map(({ code, name }) => {
        const item = this.add('menuitemradio', `lang-${code}`, () => name, '', () => shell.language.choose(code));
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
      const ctrl = this.shell.t('Ctrl');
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
      const { shell } = this;
      this.entry.pause.firstChild.textContent = this.held ? this.texts.resume() : this.texts.pause();
      this.entry.step.setAttribute('aria-disabled', String(!(this.held && shell.core.timerEnabled())));
      for (const { slowdown } of shell.speeds) {
        this.entry[`speed${slowdown}`].setAttribute('aria-checked', String(shell.speed() === slowdown));
      }
      const zoom = shell.stage.zoom;
      for (let k = 1; k <= shell.stage.maxScale; ++k) this.entry[`zoom${k}`].setAttribute('aria-checked', String(zoom === k));
      this.entry.zoomFit.setAttribute('aria-checked', String(zoom === 'fit'));
      this.entry.zoomIn.setAttribute('aria-disabled', String(this.zoomStep(1) === null));
      this.entry.zoomOut.setAttribute('aria-disabled', String(this.zoomStep(-1) === null));
      this.entry.fullscreen.setAttribute('aria-checked', String(document.fullscreenElement !== null));
      this.entry.explanation.setAttribute('aria-checked', String(shell.explanation.shown));
      this.entry.gif.setAttribute('aria-disabled', String(shell.lastSeconds.saving));
      for (const { code, item } of this.languages) item.setAttribute('aria-checked', String(shell.language.code === code));
    }

    // The zoom a step in `d` (+1 larger, -1 smaller) goes to, by the
    // desktop's steps: 'fit', a whole zoom, or null where there is no step
    // that way.
    zoomStep(d) {
      const { stage, core } = this.shell;
      const fitting = stage.zoom === 'fit';
      const current = fitting ? stage.fit : stage.zoom;
      const next = core.nextZoomStep(stage.fit, fitting, document.fullscreenElement !== null, current, d);
      if (next === current) return null;
      return next === stage.fit ? 'fit' : next;
    }

    setHeld(held) {
      this.held = held;
      if (held) this.shell.clock.pause();
      else this.shell.clock.resume();
      this.shell.showTitle();
    }

    step() {
      if (this.held && this.shell.core.timerEnabled()) this.shell.tick();
    }

    zoomBy(d) {
      const zoom = this.zoomStep(d);
      if (zoom !== null) this.setZoom(zoom);
    }

    setZoom(zoom) {
      this.shell.stage.setZoom(zoom);
      this.shell.relayout();
    }

    toggleFullScreen() {
      const done = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
      done.catch((e) => console.warn(`Kovarex: full screen refused: ${e.message}`)).finally(() => this.refresh());
    }

    // What the page shows of the program at the whole scale on the screen now:
    // the scene as the program composites it, with the column and the buttons
    // drawn over it as the page draws them.
    picture() {
      const { core, canvas, windows, stage } = this.shell;
      const k = canvas.k;
      const image = new ImageData(core.sceneBytes(canvas.width, canvas.height, k), canvas.width * k, canvas.height * k);
      const out = document.createElement('canvas');
      out.width = image.width;
      out.height = image.height;
      const ctx = out.getContext('2d');
      ctx.putImageData(image, 0, 0);
      ctx.scale(k, k);
      windows.drawOnto(ctx, stage.cssScale);
      return new Promise((resolve) => out.toBlob(resolve, 'image/png'));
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
      const name = this.shell.core.proposedFileName('png', new Date());
      Classroom.download(await this.picture(), name);
    }

    // The last ten seconds of the page's picture, under the name the desktop
    // proposes for the moment asked. While the frames are encoded a line says
    // so and the entry waits.
    async saveGif() {
      const { shell } = this;
      const name = shell.core.proposedFileName('gif', new Date());
      try {
        const blob = await shell.lastSeconds.gif(() => {
          this.status.textContent = shell.t('Ukládám GIF…');
          this.status.hidden = false;
          this.refresh();
        });
        if (blob === null) this.notice(shell.t('Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START.'));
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
      form.appendChild(document.createElement('button')).textContent = this.shell.t('Zavřít');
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
        this.notice(this.shell.t('Prohlížeč nedovolil obrázek zkopírovat. Uložte ho jako soubor (Ctrl+S).'));
      }
    }

    async copyLink() {
      const { shell } = this;
      const link = ns.lessonLink(location.href, {
        mode: shell.modeWord(), run: shell.core.timerEnabled(), speed: shell.speed(), zoom: shell.stage.zoom,
        lang: shell.language.code, explain: shell.explanation.shown,
      });
      try {
        await navigator.clipboard.writeText(link);
      } catch (e) {
        console.warn(`Kovarex: the browser did not let the page copy the link ${link}: ${e.message}`);
        this.notice(shell.t('Prohlížeč nedovolil odkaz zkopírovat. Zkopírujte si ho odsud:'), link);
      }
    }

    aboutDialog() {
      const about = this.shell.core.about();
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
      close.textContent = this.shell.t('Zavřít');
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
        ? document.activeElement : this.shell.stage.scene;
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

  ns.Classroom = Classroom;
})(window.KovarexPage = window.KovarexPage || {});
