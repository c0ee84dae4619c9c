// The teacher's tools as the session lays them out for both shells: hold and
// step, speed, zoom, full screen, the explanation, the picture, the last ten
// seconds as a GIF, a link to the present setting, the language and About.
// Entries, groups, keys and states all come from the program; the page only
// shows them and carries out what the session hands back (a file, the
// clipboard, a dialog). The menu opens on a right click, from the page's
// button above the program and from the keyboard (the context-menu key,
// Shift+F10) and is worked with the arrow keys, Return, Space and Escape.

// A tool's keys as the session writes them, "Ctrl++; Ctrl+=": each one
// Ctrl+KEY or KEY, the first the one the menu shows.
// Shift+KEY too, for the scope's cursor B; Left and Right are the arrow keys.
function parseKeys(keys) {
  if (keys === '') return [];
  return keys.split('; ').map((k) => {
    if (k.startsWith('Ctrl+')) return { ctrl: true, shift: false, key: k.slice(5) };
    if (k.startsWith('Shift+')) return { ctrl: false, shift: true, key: k.slice(6) };
    return { ctrl: false, shift: false, key: k };
  });
}

// The session's names of the keys that are not characters, as a keydown names them.
const kKeyNames = { Left: 'ArrowLeft', Right: 'ArrowRight' };
const eventKey = (key) => kKeyNames[key] ?? key;

// A key as aria-keyshortcuts names it: Control+Plus, F11, Shift+ArrowLeft.
const ariaKey = ({ ctrl, shift, key }) => (ctrl ? 'Control+' : '') + (shift ? 'Shift+' : '') + (key === '+' ? 'Plus' : eventKey(key));

// Whether a keydown is the key: a letter in either case; without Ctrl, only
// with Shift up, as Shift with a key means another.
// A digit is its key on the number row or the keypad, whatever that key types:
// on a Czech keyboard the row's keys type ě, š, č, ... without Shift.
function isKey(e, { ctrl, shift, key }) {
  if ((e.ctrlKey || e.metaKey) !== ctrl || (!ctrl && e.shiftKey !== shift)) return false;
  if (/^[0-9]$/.test(key)) return e.code === `Digit${key}` || e.code === `Numpad${key}`;
  return e.key.length === 1 ? e.key.toUpperCase() === key.toUpperCase() : e.key === eventKey(key);
}

// The tool whose key may repeat while held down: one tick after another.
const kRepeating = 'step';

export class Classroom {
  // t(czech): a text in the page's language.
  // tools, menu: the session's tools and the menu's rows, as Core lists them;
  // speeds: [{ slowdown, name }]; languages: [{ code, name }].
  // session(): the session's state now (the tools', the speed).
  // choose(index): a tool chosen, followed through the page, which hands any
  // request back to carryOut(id); setSpeed(slowdown); setGifRunning(running).
  // about(): the About box's texts in the page's language; fileName(extension,
  // date): the name the desktop proposes for a file of the picture.
  // lastSeconds: { gif(onStart) }; language: { code, choose(code) }.
  // picture(): the PNG of what the page shows, a promise of a Blob.
  // link(): the address of the present setting.
  // netlist(date): the circuit's deck as { blob, name }, for its download.
  // scene: the scene's node, where a menu from the keyboard opens when no
  // button has the focus.
  constructor({ t, tools, menu, speeds, languages, session, choose, setSpeed, setGifRunning, about, fileName,
                lastSeconds, language, picture, link, scene, netlist }) {
    this.t = t;
    this.tools = tools;
    this.session = session;
    this.setGifRunning = setGifRunning;
    this.aboutTexts = about;
    this.fileName = fileName;
    this.lastSeconds = lastSeconds;
    this.language = language;
    this.picture = picture;
    this.link = link;
    this.scene = scene;
    this.netlist = netlist;
    this.menu = document.createElement('div');
    this.menu.className = 'menu';
    this.menu.setAttribute('role', 'menu');
    this.label = () => t('Nabídka učitele');
    this.menu.hidden = true;
    this.items = [];
    this.groups = [];
    this.groupNode = null;
    this.toolItems = [];  // { index, item } of each tool's entry
    this.speedItems = [];  // { slowdown, item }
    this.languageItems = [];  // { code, item }
    this.keys = [];  // { key, index } of every tool's keys
    for (const row of menu) {
      switch (row.row) {
        case 'tool':
          // A tool with a switch of its own above the program keeps its key there.
          if (tools.find((tool) => tool.id === row.tool).shells !== 'switch') this.addTool(tools.findIndex((tool) => tool.id === row.tool), choose);
          break;
        case 'separator': this.separator(); break;
        case 'group': this.group(() => t(row.title), row.folded === true); break;
        case 'end': this.groupNode = null; break;
        case 'speeds':
          for (const { slowdown, name } of speeds) {
            const item = this.add('menuitemradio', `speed-${slowdown}`, () => t(name), [], () => setSpeed(slowdown));
            this.speedItems.push({ slowdown, item });
          }
          break;
        case 'narrow': {
          // The switch's second place, for the narrow layout that has no room for the switch;
          // its key stays the switch's.
          const index = tools.findIndex((tool) => tool.id === row.tool);
          const item = this.add(tools[index].checkable ? 'menuitemcheckbox' : 'menuitem', `${row.tool}-narrow`,
                                () => this.t(this.session().tools[index].text), [], () => choose(index));
          item.tool = index;
          item.classList.add('narrow-only');
          this.toolItems.push({ index, item });
          break;
        }
        case 'languages':
          // As on the desktop: each language in its own name, the choice kept.
          for (const { code, name } of languages) {
            const item = this.add('menuitemradio', `lang-${code}`, () => name, [], () => language.choose(code));
            item.lang = code;
            this.languageItems.push({ code, item });
          }
          break;
      }
    }
    document.body.appendChild(this.menu);
    this.status = document.body.appendChild(document.createElement('div'));
    this.status.className = 'status';
    this.status.setAttribute('role', 'status');
    this.status.hidden = true;
    this.dialog = this.aboutDialog();
    this.attach();
    this.retranslate();
  }

  // A tool's entry: a choice among its group's when it can be checked inside
  // one, a switch of its own when it can be checked alone.
  addTool(index, choose) {
    const tool = this.tools[index];
    const role = !tool.checkable ? 'menuitem' : this.groupNode ? 'menuitemradio' : 'menuitemcheckbox';
    const keys = parseKeys(tool.keys);
    const item = this.add(role, tool.id, () => this.t(this.session().tools[index].text), keys, () => choose(index));
    item.tool = index;
    this.toolItems.push({ index, item });
    for (const key of keys) this.keys.push({ key, index, item });
  }

  // Shows every text of the menu in the current language.
  retranslate() {
    this.menu.setAttribute('aria-label', this.label());
    // The keys as the keyboard's caps read, like the desktop's menu (Strg+S in German).
    // TRANSLATORS: the Ctrl key as keyboards of your language label it ("Strg" in German).
    const ctrl = this.t('Ctrl');
    for (const item of this.items) {
      item.firstChild.textContent = item.label();
      if (item.keys.length > 0)
        item.lastChild.textContent = (item.keys[0].ctrl ? `${ctrl}+` : '') + (item.keys[0].shift ? 'Shift+' : '') + item.keys[0].key;
    }
    for (const g of this.groups) {
      g.node.setAttribute('aria-label', g.label());
      if (g.heading) g.heading.textContent = g.label();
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
    item.keys = keys;
    item.appendChild(document.createElement('span')).textContent = text();
    if (keys.length > 0) {
      item.appendChild(document.createElement('span')).className = 'menu-keys';
      item.setAttribute('aria-keyshortcuts', keys.map(ariaKey).join(' '));
    }
    item.run = run;
    item.addEventListener('click', () => this.activate(item));
    item.addEventListener('mousemove', () => { if (document.activeElement !== item) item.focus(); });
    (this.groupNode || this.menu).appendChild(item);
    this.items.push(item);
    return item;
  }

  // A group under its title; a folded one under an entry that opens and
  // closes it, its entries' keys working all the while.
  group(label, folded) {
    const node = this.menu.appendChild(document.createElement('div'));
    node.setAttribute('role', 'group');
    this.groupNode = node;
    if (!folded) {
      const heading = node.appendChild(document.createElement('div'));
      heading.className = 'menu-group';
      heading.setAttribute('aria-hidden', 'true');
      this.groups.push({ node, heading, label });
      return;
    }
    this.groupNode = null;
    const opener = this.add('menuitem', `group-${this.groups.length}`, label, [], () => this.unfold(opener));
    opener.setAttribute('aria-expanded', 'false');
    opener.keepsMenu = true;
    opener.appendChild(document.createElement('span')).className = 'menu-keys';
    opener.lastChild.textContent = '▸';
    opener.remove();
    node.appendChild(opener);
    this.groupNode = node.appendChild(document.createElement('div'));
    this.groupNode.hidden = true;
    this.groupNode.setAttribute('role', 'none');
    opener.folded = this.groupNode;
    this.groups.push({ node, heading: null, label });
  }

  // Opens or closes a folded group, the menu staying open.
  unfold(opener) {
    const open = opener.folded.hidden;
    opener.folded.hidden = !open;
    opener.setAttribute('aria-expanded', String(open));
    opener.lastChild.textContent = open ? '▾' : '▸';
  }

  separator() {
    (this.groupNode || this.menu).appendChild(document.createElement('div')).setAttribute('role', 'separator');
  }

  // A tool the session does not let be chosen now stays as it is.
  activate(item) {
    if (item.tool !== undefined && !this.session().tools[item.tool].enabled) return;
    if (item.keepsMenu) {
      item.run();
      return;
    }
    this.close();
    item.run();
  }

  // Shows each entry as the session has it now, and the language shown.
  refresh() {
    const { tools, speed } = this.session();
    for (const { index, item } of this.toolItems) {
      const state = tools[index];
      item.firstChild.textContent = this.t(state.text);
      item.setAttribute('aria-disabled', String(!state.enabled));
      if (this.tools[index].checkable) item.setAttribute('aria-checked', String(state.checked));
    }
    for (const { slowdown, item } of this.speedItems) item.setAttribute('aria-checked', String(speed === slowdown));
    for (const { code, item } of this.languageItems) item.setAttribute('aria-checked', String(this.language.code === code));
  }

  // What the session hands back for the page to do, by the tool's id.
  carryOut(id) {
    switch (id) {
      case 'save': this.savePicture(); break;
      case 'copy': this.copyPicture(); break;
      case 'gif': this.saveGif(); break;
      case 'link': this.copyLink(); break;
      case 'about': this.about(); break;
      case 'netlist': this.saveNetlist(); break;
    }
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

  // The deck of the moment it was asked for, under the name the desktop proposes.
  saveNetlist() {
    const { blob, name } = this.netlist(new Date());
    Classroom.download(blob, name);
  }

  // Under the name the desktop proposes, as the GIF is.
  async savePicture() {
    const name = this.fileName('png', new Date());
    Classroom.download(await this.picture(), name);
  }

  // The last ten seconds of the page's picture, under the name the desktop
  // proposes for the moment asked. While the frames are encoded a line says
  // so and the session lets the entry wait.
  async saveGif() {
    const name = this.fileName('gif', new Date());
    let started = false;
    try {
      const blob = await this.lastSeconds.gif(() => {
        started = true;
        this.status.textContent = this.t('Ukládám GIF…');
        this.status.hidden = false;
        this.setGifRunning(true);
      });
      if (blob === null) this.notice(this.t('Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START.'));
      else Classroom.download(blob, name);
    } catch (e) {
      console.warn(`Kovarex: ${e.message}`);
    } finally {
      this.status.hidden = true;
      if (started) this.setGifRunning(false);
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

  // Opened beneath the button that opens it, the menu stays beneath it and
  // scrolls where the window is lower than the menu; opened at the pointer,
  // it moves up and left to stay whole.
  open(x, y, byKeyboard, beneath = false) {
    this.refresh();
    this.returnFocus = this.menu.hidden ? document.activeElement : this.returnFocus;
    this.menu.hidden = false;
    // Measured at the window's corner, where nothing narrows it, and to the
    // fraction of a pixel: a size rounded down would put its edge outside.
    this.menu.style.left = '0px';
    this.menu.style.top = '0px';
    this.menu.style.maxHeight = '';
    const { width, height } = this.menu.getBoundingClientRect();
    this.menu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    if (beneath && y + height > innerHeight) {
      this.menu.style.top = `${y}px`;
      this.menu.style.maxHeight = `${innerHeight - y}px`;
    } else {
      this.menu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    }
    if (byKeyboard) this.items[0].focus();
    else this.menu.focus();
  }

  close() {
    if (this.menu.hidden) return;
    this.menu.hidden = true;
    if (this.returnFocus && this.returnFocus.focus) this.returnFocus.focus({ preventScroll: true });
  }

  // The arrow keys go through the entries shown: a folded group's are not.
  move(by) {
    const shown = this.items.filter((i) => i.offsetParent !== null);
    const at = shown.indexOf(document.activeElement);
    const n = shown.length;
    const next = at < 0 ? (by > 0 ? 0 : n - 1) : (at + by + n) % n;
    shown[next].focus();
  }

  // Where a menu opened from the keyboard appears: by the focused button, or
  // at the top left of the scene.
  keyboardPlace() {
    const node = document.activeElement && document.activeElement !== document.body
      ? document.activeElement : this.scene;
    const r = node.getBoundingClientRect();
    return [r.left + Math.min(r.width, 16), r.top + Math.min(r.height, 16)];
  }

  // The entry whose key `e` is, or null.
  shortcut(e) {
    const ctrl = e.ctrlKey || e.metaKey;
    if (e.altKey) return null;
    // A letter typed into the list of languages chooses there (P: Polski).
    const typing = e.target instanceof Element && e.target.closest('select, input, textarea, [contenteditable]');
    if (typing && !ctrl && e.key.length === 1) return null;
    // With text selected, Ctrl+C is the browser's copy of it.
    if (ctrl && e.key.toUpperCase() === 'C' && !window.getSelection().isCollapsed) return null;
    // The arrow keys stay the menu's own and those of a form's control.
    if (e.key.startsWith('Arrow') && (typing || !this.menu.hidden || this.menu.contains(e.target))) return null;
    const found = this.keys.find(({ key }) => isKey(e, key));
    if (found === undefined) return null;
    // While the scope is off its cursors' keys scroll the page, as they would without it.
    if (e.key.startsWith('Arrow') && !this.session().tools[found.index].enabled) return null;
    return found.item;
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
      if (!e.repeat || this.tools[item.tool].id === kRepeating) this.activate(item);
    });
  }
}
