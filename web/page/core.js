// The program compiled to WebAssembly, seen through its C interface. Every
// call into the WebAssembly module is here, and nowhere else in the page: the
// other modules know the program only as this class's methods, so that a
// change of the C interface changes this file alone. createKovarexCore comes
// from kovarex-core.js, the script emscripten writes, which the page loads
// before its own.

const kNone = Object.freeze([]);

// What kx_set sets, as the C interface numbers it.
const kSettings = { speed: 0, fullScreen: 1, gifRunning: 2, explanation: 3 };
// WebSession::TasksOp, by name.
const kTasksOps = { openBuiltIn: 0, openFile: 1, choose: 2, number: 3, hint: 4, next: 5, back: 6, close: 7, worksheet: 8 };

export class Core {
  // The program, without a picture until setScale composites one at the
  // scale the page's first layout asks for.
  static async load() {
    const module = await globalThis.createKovarexCore({ wasmBinary: await Core.wasmFromScript() });
    return new Core(module);
  }

  // From disk a browser fetches no file beside the page, but it runs a
  // script: the program's bytes come in one, gzipped and in base64, from disk
  // and over http(s) alike, so that the site carries the program once.
  static async wasmFromScript() {
    const text = await new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'kovarex-core-wasm.js';
      script.onload = () => {
        const base64 = window.kovarexCoreWasm;
        delete window.kovarexCoreWasm;
        script.remove();
        resolve(atob(base64));
      };
      script.onerror = () => reject(new Error('kovarex-core-wasm.js could not be loaded'));
      document.head.appendChild(script);
    });
    const gzipped = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) gzipped[i] = text.charCodeAt(i);
    const unzipped = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(unzipped).arrayBuffer());
  }

  constructor(module) {
    this.m = module;
    // Every string the program returns is the caller's to free; null where
    // it refused the arguments.
    const text = (at) => {
      if (at === 0) return null;
      const s = module.UTF8ToString(at);
      module._free(at);
      return s;
    };
    this.text = text;
    const dump = module.cwrap('kx_dump', 'number', ['string', 'number']);
    this.dumpText = (names, focused) => text(dump(names, focused));
    const setLanguage = module.cwrap('kx_set_language', 'number', ['string']);
    this.languageRecord = (code) => setLanguage(code);
    const tr = module.cwrap('kx_tr', 'number', ['string']);
    this.translated = (czech) => text(tr(czech));
    const fileName = module.cwrap('kx_file_name', 'number', ['number', 'number', 'number', 'number', 'number', 'string']);
    this.fileName = (...args) => text(fileName(...args));
    // What the last event or scale change redrew, and what the page has not
    // yet asked for since the last takeChangedElements and takeTimerChanged.
    this.dirty = [];
    this.pendingChanged = new Set();
    this.timerChanged = false;
    this.live = 0;
    // The page's elements' properties as the records brought them.
    this.known = new Map();
    this.description = JSON.parse(text(module._kx_describe()));
    this.maxScale = this.description.maxScale;
    // A panel's 3D frame, lit from the top left, as 0xRRGGBB.
    this.bevelColours = this.description.bevelColours;
    this.timer = { ...this.description.timer };
    this.takeSession(this.description.session);
    this.topicBits = Object.fromEntries(this.description.topics.map((name, bit) => [name, 1 << bit]));
    this.topics = 0;
    this.requested = -1;
    this.soundIndex = 0;
    const lesson = module.cwrap('kx_lesson', 'number', ['string']);
    this.lessonText = (query) => text(lesson(query));
    const openLesson = module.cwrap('kx_open_lesson', 'number', ['string', 'number']);
    this.openLessonRecord = (query, part) => openLesson(query, part);
    const circuit = module.cwrap('kx_circuit', 'number', ['string']);
    this.circuitText = (settings) => text(circuit(settings));
    const tasks = module.cwrap('kx_tasks', 'number', ['number', 'string']);
    this.tasksRecord = (op, text) => tasks(op, text);
    this.find = (name) => {
      const e = this.description.elements.find((d) => d.name === name);
      return e === undefined ? -1 : e.index;
    };
  }

  // Reads and frees the record an event returned (0: refused).
  record(at) {
    const m = this.m;
    if (at === 0) return false;
    const heap = m.HEAP32;
    const p = at >> 2;
    const dirtyCount = heap[p];
    const changedCount = heap[p + 1];
    if (heap[p + 2] !== 0) this.timerChanged = true;
    this.timer.enabled = heap[p + 3] !== 0;
    this.timer.runs = heap[p + 4] !== 0;
    this.timer.interval = heap[p + 5];
    this.topics = heap[p + 6];
    this.live = heap[p + 7] >>> 0;
    this.requested = heap[p + 8];
    const textBytes = heap[p + 9];
    this.soundIndex = heap[p + 10];
    const out = this.dirty;
    while (out.length < dirtyCount) out.push({ left: 0, top: 0, width: 0, height: 0 });
    out.length = dirtyCount;
    let q = p + 11;
    for (let r = 0; r < dirtyCount; ++r, q += 4) {
      const rect = out[r];
      rect.left = heap[q];
      rect.top = heap[q + 1];
      rect.width = heap[q + 2];
      rect.height = heap[q + 3];
    }
    if (textBytes > 0) {
      const { elements, session } = JSON.parse(m.UTF8ToString((q + changedCount) * 4, textBytes));
      for (let c = 0; c < changedCount; ++c) {
        this.pendingChanged.add(heap[q + c]);
        this.known.set(heap[q + c], elements[c]);
      }
      if (session !== undefined) this.takeSession(session);
    }
    m._free(at);
    return true;
  }

  // The session's state as the description or a record brought it.
  takeSession(session) {
    session.zoom.shown = Number(session.zoom.shown);
    this.session = session;
  }

  // The program's description anew after the language changed.
  describeAgain() { this.description = JSON.parse(this.text(this.m._kx_describe())); }

  isDumpKey(name) { return name !== '' && !name.includes('\n') && this.dumpText(name, -1) !== null; }

  // The window's title in the chosen language while the animation runs.
  runningTitle() { return this.description.title; }

  setLanguage(code) {
    if (!this.record(this.languageRecord(code))) return false;
    this.describeAgain();
    return true;
  }

  // The teacher's tools as the session lists them, in its order: { id, text,
  // checkedText, keys, checkable, shells }, and the menu's rows: { row,
  // tool (an id), title }.
  tools() { return this.description.tools.map((t) => ({ ...t })); }
  menu() { return this.description.menu.map((r) => ({ ...r })); }

  // The session's topics the last record named (session::Topic's bits).
  changed(topic) { return (this.topics & this.topicBits[topic]) !== 0; }

  // Whether the last record and those before it that the page has not yet
  // followed changed nothing at all.
  changedNothing() {
    return this.dirty.length === 0 && this.pendingChanged.size === 0 && !this.timerChanged && this.topics === 0;
  }

  // The index of the tool the last record asks the page to carry out, or -1.
  request() { return this.requested; }
  // The sound the last record named, by its index in sounds(), or 0.
  sound() { return this.soundIndex; }
  sounds() { return { tones: this.description.sounds, attackMs: this.description.attackMs }; }

  // A tool, by its index in tools(), as the menu or its key chooses it.
  choose(tool) { return this.record(this.m._kx_choose(tool)); }
  setSpeed(slowdown) { return this.record(this.m._kx_set(kSettings.speed, slowdown)); }
  setFullScreen(on) { return this.record(this.m._kx_set(kSettings.fullScreen, on ? 1 : 0)); }
  setGifRunning(running) { return this.record(this.m._kx_set(kSettings.gifRunning, running ? 1 : 0)); }
  setExplanationShown(shown) { return this.record(this.m._kx_set(kSettings.explanation, shown ? 1 : 0)); }
  // The room the program has, in whole CSS pixels.
  setArea(width, height, stripHeight) { return this.record(this.m._kx_set_area(width, height, stripHeight)); }

  // A link's query read by the session's rules: { lesson: { lang, explain },
  // messages, link (the query of a link to the program as it is now) }.
  lesson(query) { return JSON.parse(this.lessonText(query)); }
  // What of the lesson the page's window shows (the zoom or the fit, the
  // explanation), and then the session's clicks (speed, mode, START).
  showLesson(query) { return this.record(this.openLessonRecord(query, 0)); }
  openLesson(query) { return this.record(this.openLessonRecord(query, 1)); }
  // The experiment's values a query names (R2=47k), after the defaults when
  // `reset`; its controls from the session's table, as the description has them.
  setExperiment(query, reset) { return this.record(this.openLessonRecord(query, reset ? 3 : 2)); }
  experimentControls() { return this.description.experiment.map((c) => ({ ...c })); }
  // The guided tasks: op one of kTasksOps, text the set's name, the file's
  // text, the choice (from 0) or the number as written. The panel is
  // session.tasks (parsed; null while none is open).
  tasks(op, text = '') { return this.record(this.tasksRecord(kTasksOps[op], String(text))); }
  tasksPanel() { return this.session.tasks === null ? null : JSON.parse(this.session.tasks); }
  // After tasks('worksheet'): the picture of the worksheet's step i as ImageData.
  worksheetPicture(i, width, height) {
    const at = this.m._kx_pixels(4, i, 0, 0, 0, 0, 0, 0);
    if (at === 0) return null;
    return new ImageData(new Uint8ClampedArray(this.m.HEAPU8.slice(at, at + width * height * 4)), width, height);
  }

  // The program's texts are Czech; this shows one in the chosen language.
  tr(czech) { return this.translated(czech); }

  // [{ code: 'cs', name: 'Čeština' }, ...], each language in its own name.
  languages() { return this.description.languages.map((l) => ({ ...l })); }

  compositeScaleFor(ratio) { return this.m._kx_scale_for(ratio); }

  // What the strip shows: { lead: { key, text } or null, body: { key, text } }, as JSON.
  stripText() { return this.text(this.m._kx_explanation(1)); }

  // The speeds of the menu and of a link, in the menu's order: how many
  // times slower than the program's timer, and the entry's Czech name.
  speeds() { return this.description.speeds.map((s) => ({ ...s })); }

  // "O programu" in the chosen language: { title, version (rich text),
  // paragraphs: [{ text, address ('' for none) }] }.
  about() {
    const a = this.description.about;
    return { title: a.title, version: a.version, paragraphs: a.paragraphs.map((p) => ({ ...p })) };
  }

  // Where the program is published, the desktop program with it.
  homepage() { return this.description.homepage; }



  // What the circuit does and what just happened, keys and Czech texts.
  explanation() { return JSON.parse(this.text(this.m._kx_explanation(0))); }

  // The parts of the schematic that name themselves, bottom to top.
  parts() { return this.description.parts.map((p) => ({ ...p })); }

  // Which parts are in the picture now: bit i for part i.
  partsLive() { return this.live; }

  // The form definition: what never changes about each element.
  elements() { return this.description.elements.map((e) => ({ ...e })); }

  // Element i as the program has it now: { state, label: { left, width } }.
  element(i, captionWidth) {
    const json = this.text(this.m._kx_element(i, captionWidth));
    if (json === null) throw new Error(`no element ${i}`);
    return JSON.parse(json);
  }

  // The properties the handlers write.
  state(i) {
    const s = this.known.get(i) || this.element(i, 0).state;
    return { left: s.left, top: s.top, width: s.width, height: s.height, visible: s.visible,
             caption: s.caption, color: s.color, bevel: s.bevel, pressed: s.pressed };
  }

  // Where label `i` stands with a caption `captionWidth` layout pixels wide:
  // { left, width }, as the desktop places it.
  shownLabelBox(i, captionWidth) { return this.element(i, captionWidth).label; }

  // The element's rectangle in window coordinates.
  windowRect(i) {
    const s = this.element(i, 0).state;
    return { left: s.windowLeft, top: s.windowTop, width: s.width, height: s.height };
  }

  // The indices of the page's elements whose properties changed since the
  // last call (after a tick mostly none); the call forgets them.
  takeChangedElements() {
    if (this.pendingChanged.size === 0) return kNone;
    const list = Array.from(this.pendingChanged).sort((a, b) => a - b);
    this.pendingChanged.clear();
    return list;
  }
  // Whether Timer1 changed since the last call; the call forgets it.
  takeTimerChanged() {
    const changed = this.timerChanged;
    this.timerChanged = false;
    return changed;
  }

  click(i) { this.record(this.m._kx_click(i)); }
  tick() { this.record(this.m._kx_tick()); }
  // Whether Timer1 is enabled, as the form has it; whether the page's timer
  // runs (not while held) and its real interval, as the session decides.
  timerEnabled() { return this.timer.enabled; }
  timerRuns() { return this.timer.runs; }
  timerInterval() { return this.timer.interval; }

  // What the last event or scale change redrew, in layout pixels. The array
  // and its rectangles are the same ones on every call, written anew (valid
  // until the next event): ten ticks a second then leave no garbage behind.
  dirtyRects() { return this.dirty; }

  setScale(k) { this.record(this.m._kx_set_scale(k)); }

  // The scope below the program: its picture as an ImageData, or null while
  // it is off; a press and a drag at a layout column x of it, events like a click.
  scopeImage() {
    const at = this.m._kx_scope(0, 0);
    if (at === 0) return null;
    const width = this.m.HEAP32[at >> 2];
    const height = this.m.HEAP32[(at >> 2) + 1];
    const bytes = new Uint8ClampedArray(this.m.HEAPU8.buffer.slice(at + 8, at + 8 + width * height * 4));
    return new ImageData(bytes, width, height);
  }
  // The scope in words, as the desktop's widget describes itself; null while off.
  scopeWords() { return this.text(this.m._kx_scope(3, 0)); }
  pressScope(x) { return this.record(this.m._kx_scope(1, x)); }
  dragScope(x) { return this.record(this.m._kx_scope(2, x)); }

  // Where the canvas's RGBA pixels start in the program's memory (valid
  // until the next scale change or memory growth).
  canvasPixels() { return this.m._kx_pixels(0, 0, 0, 0, 0, 0, 0, 0); }
  // The program's memory; another buffer after the memory grew.
  memory() { return this.m.HEAPU8.buffer; }

  // At a fractional ratio: the canvas's width × height device pixels, brought
  // up to date over the device rectangle r; where they lie in the program's
  // memory (valid until the next call that moves them or memory growth).
  downscaledBytes(width, height, r) {
    const at = this.m._kx_pixels(2, 0, width, height, r.left, r.top, Math.max(0, r.width), Math.max(0, r.height));
    return { buffer: this.m.HEAPU8.buffer, byteOffset: at, length: width * height * 4 };
  }

  // A copy of the whole scene composited afresh at scale k and scaled down
  // to width × height device pixels.
  freshDownscaledBytes(k, width, height) {
    const at = this.m._kx_pixels(3, k, width, height, 0, 0, 0, 0);
    return new Uint8ClampedArray(this.m.HEAPU8.buffer.slice(at, at + width * height * 4));
  }

  // A copy of the whole scene composited afresh at scale k.
  sceneBytes(width, height, k) {
    const at = this.m._kx_pixels(1, k, 0, 0, 0, 0, 0, 0);
    return new Uint8ClampedArray(this.m.HEAPU8.buffer.slice(at, at + width * height * k * k * 4));
  }

  // The pixels the page drew of its own elements, an ImageData at left, top
  // of the picture, into the program's copy of what the page shows.
  putPicture(left, top, image) {
    const m = this.m;
    const size = image.data.length;
    const at = m._malloc(size);
    m.HEAPU8.set(image.data, at);
    m._kx_picture(left, top, image.width, image.height, at, size);
    m._free(at);
  }
  // After an event, once the page has put its part of it.
  recordFrame() { this.m._kx_gif(0, 0); }

  // The last ten seconds as a GIF: begin gives the number of frames, encode
  // the number done after encoding a few more (-1 on failure), bytes a copy
  // of the finished GIF.
  gifBegin() { return this.m._kx_gif(1, 0); }
  gifEncode(frames) { return this.m._kx_gif(2, frames); }
  gifBytes() {
    const at = this.m._kx_gif(4, 0);
    return this.m.HEAPU8.slice(at, at + this.m._kx_gif(3, 0));
  }
  gifEnd() { this.m._kx_gif(5, 0); }

  // The name the desktop offers a file of the present picture under, at `date`.
  proposedFileName(extension, date) {
    return this.fileName(date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                         date.getMinutes(), extension);
  }

  // The circuit model in the mode shown, the session's values changed by
  // `settings` ("Rb=47k&beta=30", '' for none): { verdict, error, netlist },
  // or null for a setting that is not one.
  circuit(settings) {
    const json = this.circuitText(settings);
    return json === null ? null : JSON.parse(json);
  }

  dump(names, focused) { return this.dumpText(names.join('\n'), focused); }
}

