// The program compiled to WebAssembly, seen through its C interface. Every
// call into the WebAssembly module is here, and nowhere else in the page: the
// other modules know the program only as this class's methods, so that a
// change of the C interface changes this file alone. createKovarexCore comes
// from kovarex-core.js, the script emscripten writes, which the page loads
// before its own.

const kNone = Object.freeze([]);

export class Core {
  // The program, without a picture until setScale composites one at the
  // scale the page's first layout asks for.
  static async load() {
    const module = await globalThis.createKovarexCore(location.protocol === 'file:' ? { wasmBinary: await Core.wasmFromScript() } : {});
    module._kx_start();
    return new Core(module);
  }

  // From disk a browser fetches no file beside the page, but it runs a
  // script: the program's bytes come in one, in base64.
  static wasmFromScript() {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'kovarex-core-wasm.js';
      script.onload = () => {
        const text = atob(window.kovarexCoreWasm);
        delete window.kovarexCoreWasm;
        script.remove();
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        resolve(bytes);
      };
      script.onerror = () => reject(new Error('kovarex-core-wasm.js could not be loaded'));
      document.head.appendChild(script);
    });
  }

  constructor(module) {
    this.m = module;
    const str = (name) => module.cwrap(name, 'string', ['number']);
    this.find = module.cwrap('kx_find', 'number', ['string']);
    const isDumpKey = module.cwrap('kx_is_dump_key', 'number', ['string']);
    this.isDumpKey = (name) => isDumpKey(name) !== 0;
    this.dumpText = module.cwrap('kx_dump', 'string', ['string', 'number']);
    // The window's title in the chosen language, held or running.
    const windowTitle = module.cwrap('kx_window_title', 'string', ['number']);
    this.windowTitle = (held) => windowTitle(held ? 1 : 0);
    const setLanguage = module.cwrap('kx_set_language', 'number', ['string']);
    this.setLanguage = (code) => setLanguage(code) !== 0;
    // The program's texts are Czech; this shows one in the chosen language.
    this.tr = module.cwrap('kx_tr', 'string', ['string']);
    const languageCode = str('kx_language_code');
    const languageName = str('kx_language_name');
    // [{ code: 'cs', name: 'Čeština' }, ...], each language in its own name.
    this.languages = () => Array.from({ length: module._kx_language_count() },
      (_, i) => ({ code: languageCode(i), name: languageName(i) }));
    this.nameOf = str('kx_element_name');
    this.kindOf = str('kx_element_kind');
    this.fontOf = str('kx_element_font');
    this.fontFamilyOf = str('kx_element_font_family');
    this.captionOf = str('kx_element_caption');
    this.bevelOf = str('kx_element_bevel');
    this.compositeScaleFor = (ratio) => module._kx_composite_scale_for(ratio);
    this.maxScale = module._kx_max_scale();
    // A panel's 3D frame, lit from the top left, as 0xRRGGBB.
    this.bevelColours = { light: module._kx_bevel_light(), shadow: module._kx_bevel_shadow() };
    this.explanationText = module.cwrap('kx_explanation', 'string', []);
    // What the strip shows: { lead: { key, text } or null, body: { key, text } }, as JSON.
    this.stripText = module.cwrap('kx_strip', 'string', []);
    this.partKey = str('kx_part_key');
    this.partName = str('kx_part_name');
    this.partRole = str('kx_part_role');
    this.proposedName = module.cwrap('kx_proposed_file_name', 'string',
                                     ['number', 'number', 'number', 'number', 'number', 'string']);
  }

  // The speeds of the menu and of a link, in the menu's order: how many
  // times slower than the program's timer, and the entry's Czech name.
  speeds() {
    const name = this.m.cwrap('kx_speed_name', 'string', ['number']);
    return Array.from({ length: this.m._kx_speed_count() },
      (_, i) => ({ slowdown: this.m._kx_speed_slowdown(i), name: name(i) }));
  }

  // "O programu" in the chosen language: { title, version (rich text),
  // paragraphs: [{ text, address ('' for none) }] }.
  about() {
    const m = this.m;
    const text = m.cwrap('kx_about_text', 'string', ['number']);
    const address = m.cwrap('kx_about_address', 'string', ['number']);
    return {
      title: m.cwrap('kx_about_title', 'string', [])(),
      version: m.cwrap('kx_about_version', 'string', [])(),
      paragraphs: Array.from({ length: m._kx_about_count() }, (_, i) => ({ text: text(i), address: address(i) })),
    };
  }

  // Where the program is published, the desktop program with it.
  homepage() { return this.m.cwrap('kx_homepage', 'string', [])(); }

  // The words that name the modes in a link, with the selector each clicks.
  modes() {
    const word = this.m.cwrap('kx_mode_word', 'string', ['number']);
    const list = [];
    for (let i = 0; i < this.m._kx_mode_count(); ++i) list.push({ word: word(i), selector: this.m._kx_mode_selector(i) });
    return list;
  }

  // The index of the selector whose mode runs.
  activeSelector() { return this.m._kx_active_selector(); }

  // What the circuit does and what just happened, keys and Czech texts.
  explanation() { return JSON.parse(this.explanationText()); }

  // The parts of the schematic that name themselves, bottom to top.
  parts() {
    const m = this.m;
    const list = [];
    for (let i = 0; i < m._kx_part_count(); ++i) {
      list.push({
        index: i, key: this.partKey(i), name: this.partName(i), role: this.partRole(i),
        left: m._kx_part_left(i), top: m._kx_part_top(i), width: m._kx_part_width(i), height: m._kx_part_height(i),
      });
    }
    return list;
  }

  // Which parts are in the picture now: bit i for part i.
  partsLive() { return this.m._kx_parts_live() >>> 0; }

  // The form definition: what never changes about each element.
  elements() {
    const m = this.m;
    const list = [];
    for (let i = 0; i < m._kx_element_count(); ++i) {
      list.push({
        index: i,
        name: this.nameOf(i),
        kind: this.kindOf(i),
        parent: m._kx_element_parent(i),
        bevelWidth: m._kx_element_bevel_width(i),
        font: this.fontOf(i),
        fontFamily: this.fontFamilyOf(i),
        fontSize: m._kx_element_font_size(i),
        fontBold: m._kx_element_font_bold(i) !== 0,
        tabOrder: m._kx_element_tab_order(i),
        clickable: m._kx_element_clickable(i) !== 0,
      });
    }
    return list;
  }

  // The properties the handlers write.
  state(i) {
    const m = this.m;
    return {
      left: m._kx_element_left(i),
      top: m._kx_element_top(i),
      width: m._kx_element_width(i),
      height: m._kx_element_height(i),
      visible: m._kx_element_visible(i) !== 0,
      caption: this.captionOf(i),
      color: m._kx_element_color(i),
      bevel: this.bevelOf(i),
      pressed: m._kx_element_pressed(i) !== 0,
    };
  }

  // The zoom one step from `current` in `direction` (+1, -1), by the
  // desktop's steps: the whole zooms and the fit while it is shown
  // (`fitting`); filling the screen, none larger than it. `current` itself
  // where there is none that way.
  nextZoomStep(fit, fitting, fillsScreen, current, direction) {
    return this.m._kx_next_zoom_step(fit, fitting ? 1 : 0, fillsScreen ? 1 : 0, current, direction);
  }

  // Where label `i` stands with a caption `captionWidth` layout pixels wide:
  // { left, width }, as the desktop places it.
  shownLabelBox(i, captionWidth) {
    return { left: this.m._kx_shown_label_left(i, captionWidth), width: this.m._kx_shown_label_width(i, captionWidth) };
  }

  // The element's rectangle in window coordinates.
  windowRect(i) {
    const m = this.m;
    return { left: m._kx_element_window_left(i), top: m._kx_element_window_top(i),
             width: m._kx_element_width(i), height: m._kx_element_height(i) };
  }

  // The indices of the page's elements whose properties changed since the
  // last call (after a tick mostly none); the call forgets them.
  takeChangedElements() {
    const n = this.m._kx_take_changed_elements();
    if (n === 0) return kNone;
    const at = this.m._kx_changed_elements() >> 2;
    return Array.from(this.m.HEAP32.subarray(at, at + n));
  }
  // Whether Timer1 changed since the last call; the call forgets it.
  takeTimerChanged() { return this.m._kx_take_timer_changed() !== 0; }

  click(i) { this.m._kx_click(i); }
  tick() { this.m._kx_tick(); }
  timerEnabled() { return this.m._kx_timer_enabled() !== 0; }
  timerInterval() { return this.m._kx_timer_interval(); }

  // What the last event or scale change redrew, in layout pixels. The array
  // and its rectangles are the same ones on every call, written anew (valid
  // until the next event): ten ticks a second then leave no garbage behind.
  dirtyRects() {
    const n = this.m._kx_dirty_count();
    const at = this.m._kx_dirty_rects() >> 2;
    const heap = this.m.HEAP32;
    const out = this.dirty || (this.dirty = []);
    while (out.length < n) out.push({ left: 0, top: 0, width: 0, height: 0 });
    out.length = n;
    for (let r = 0; r < n; ++r) {
      const p = at + 4 * r;
      const rect = out[r];
      rect.left = heap[p];
      rect.top = heap[p + 1];
      rect.width = heap[p + 2];
      rect.height = heap[p + 3];
    }
    return out;
  }

  setScale(k) { this.m._kx_set_scale(k); }

  // Where the canvas's RGBA pixels start in the program's memory (valid
  // until the next scale change or memory growth).
  canvasPixels() { return this.m._kx_canvas_pixels(); }
  // The program's memory; another buffer after the memory grew.
  memory() { return this.m.HEAPU8.buffer; }

  // At a fractional ratio: the canvas's width × height device pixels, brought
  // up to date over the device rectangle r; where they lie in the program's
  // memory (valid until the next call that moves them or memory growth).
  downscaledBytes(width, height, r) {
    const at = this.m._kx_downscaled_pixels(width, height, r.left, r.top, r.width, r.height);
    return { buffer: this.m.HEAPU8.buffer, byteOffset: at, length: width * height * 4 };
  }

  // A copy of the whole scene composited afresh at scale k and scaled down
  // to width × height device pixels.
  freshDownscaledBytes(k, width, height) {
    const at = this.m._kx_fresh_downscaled_pixels(k, width, height);
    return new Uint8ClampedArray(this.m.HEAPU8.buffer.slice(at, at + width * height * 4));
  }

  // A copy of the whole scene composited afresh at scale k.
  sceneBytes(width, height, k) {
    const at = this.m._kx_scene_pixels(k);
    return new Uint8ClampedArray(this.m.HEAPU8.buffer.slice(at, at + width * height * k * k * 4));
  }

  // The pixels the page drew of its own elements, an ImageData at left, top
  // of the picture, into the program's copy of what the page shows.
  putPicture(left, top, image) {
    const at = this.m._kx_picture_buffer(image.width, image.height);
    this.m.HEAPU8.set(image.data, at);
    this.m._kx_picture_put(left, top, image.width, image.height);
  }
  // After an event, once the page has put its part of it.
  recordFrame() { this.m._kx_record_frame(); }

  // The last ten seconds as a GIF: begin gives the number of frames, encode
  // the number done after encoding a few more (-1 on failure), bytes a copy
  // of the finished GIF.
  gifBegin() { return this.m._kx_gif_begin(); }
  gifEncode(frames) { return this.m._kx_gif_encode(frames); }
  gifBytes() {
    const at = this.m._kx_gif_bytes();
    return this.m.HEAPU8.slice(at, at + this.m._kx_gif_size());
  }
  gifEnd() { this.m._kx_gif_end(); }

  // The name the desktop offers a file of the present picture under, at `date`.
  proposedFileName(extension, date) {
    return this.proposedName(date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                             date.getMinutes(), extension);
  }

  dump(names, focused) { return this.dumpText(names.join('\n'), focused); }
}
