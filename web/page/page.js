// The page: the program started in it, and its parts wired to each other. Each
// part gets what it needs, and no more, as its constructor's arguments; the
// ways back from a part to the page (a click, a switch of the explanation, a
// change of language, a tick of the timer) are the page's own methods, fixed
// when the part is made. Every click and tick goes to the program; afterwards
// the page copies what changed, as the desktop window does.

import { automation } from './automation.js';
import { Classroom } from './classroom.js';
import { Clock } from './clock.js';
import { Explanation } from './explanation.js';
import { Intro } from './intro.js';
import { Keyboard } from './keyboard.js';
import { Language } from './language.js';
import { LastSeconds } from './last-seconds.js';
import { lessonLink, readLesson } from './lesson.js';
import { installOffline } from './offline.js';
import { picture } from './picture.js';
import { SceneCanvas } from './scene-canvas.js';
import { Stage } from './stage.js';
import { Windows } from './windows.js';

// The browser's own clock and timers, which carry the page's timer.
const kRealTime = {
  now: () => performance.now(),
  setTimer: (fn, ms) => setTimeout(fn, ms),
  setRepeating: (fn, ms) => setInterval(fn, ms),
  // Timeouts and intervals share one list of timers, which either call clears.
  clearTimer: (handle) => clearTimeout(handle),
};

export class Page {
  // core: the program, loaded (core.js); area: the element the program is
  // centred in. The scene canvas, the windowed elements, the keyboard, the
  // timer and the explanation come at once, the lesson of the address is
  // applied, and the first picture goes out; the teacher's tools and
  // window.kovarex follow it.
  constructor(core, area) {
    this.core = core;
    this.area = area;
    this.t = (czech) => core.tr(czech);
    this.modes = core.modes();
    this.speeds = core.speeds();
    this.held = false;
    this.classroom = null;  // the teacher's tools, once the first picture is out
    this.ratioQuery = null;
    this.onRatioChange = () => this.relayout();

    this.windows = new Windows(core, area, (index) => this.click(index));
    const scene = this.windows.scene;
    const { width, height } = core.state(core.find(scene.id));
    this.sceneSize = { width, height };
    this.canvas = new SceneCanvas(core, scene, width, height);
    const lesson = readLesson(location.search, this.modes.map((m) => m.word), this.speeds.map((s) => s.slowdown),
                              core.maxScale, core.languages().map((l) => l.code));
    this.speed = lesson.speed || 1;
    // Off unless the address asks for it (?explain=1). Switching it changes
    // the program's height, so the stage places everything anew.
    this.explanation = new Explanation(core, area, this.canvas.canvas, width, lesson.explain === true,
                                       () => this.relayout());
    this.stage = new Stage(area, scene, width, height, core.maxScale, this.explanation.strip);
    if (lesson.zoom) this.stage.setZoom(lesson.zoom);
    const cssScale = () => this.stage.cssScale;
    this.lastSeconds = new LastSeconds(core, this.canvas, this.windows, cssScale);
    this.keyboard = new Keyboard(this.windows.buttons(), (i) => this.windows.visible(i));
    this.clock = new Clock(kRealTime, () => this.tick());

    // Every text the page shows, in the language chosen: the lines above the
    // program are built anew, the list of languages among them.
    this.language = new Language(core, () => this.retranslate());
    this.intro = new Intro(document.body, this.t, core.homepage(), [this.language.select, this.explanation.toggle],
                           (x, y, byKeyboard) => { if (this.classroom) this.classroom.open(x, y, byKeyboard); });
    this.language.show(this.language.initial(lesson.lang));

    // The size follows the browser window, the screen it is on and the
    // browser's zoom.
    this.relayout();
    new ResizeObserver(() => this.relayout()).observe(area);

    // The lesson's clicks, as the pupil would make them; the layout has
    // already put the picture on the canvas. Each click is followed through
    // like a pupil's: what it redrew goes on the canvas before the next click
    // redraws something else.
    if (lesson.mode) this.click(this.modes.find((m) => m.word === lesson.mode).selector);
    if (lesson.run && !core.timerEnabled()) this.click(core.find('Panel7'));

    this.keyboard.attach(document);
    document.addEventListener('visibilitychange', () => this.clock.setHidden(document.hidden));
    this.clock.setHidden(document.hidden);
    this.syncClock();

    // The first picture goes out first; then come the teacher's tools and
    // the page's part of the picture the GIF keeps, and, as when the desktop
    // window is first activated, the first tab stop takes the focus; the
    // offline copy of the site comes last.
    requestAnimationFrame(() => {
      performance.mark('kovarex-first-frame');
      setTimeout(() => this.startTools(), 0);
    });
  }

  startTools() {
    const { core, stage, canvas, windows, explanation, language } = this;
    const cssScale = () => stage.cssScale;
    this.classroom = new Classroom({
      t: this.t,
      languages: core.languages(),
      about: () => core.about(),
      fileName: (extension, date) => core.proposedFileName(extension, date),
      hold: (held) => this.hold(held),
      running: () => core.timerEnabled(),
      tick: () => this.tick(),
      speeds: this.speeds,
      speed: () => this.speed,
      setSpeed: (s) => this.setSpeed(s),
      zoom: {
        current: () => stage.zoom,
        maxScale: stage.maxScale,
        step: (d) => this.zoomStep(d),
        set: (zoom) => this.setZoom(zoom),
      },
      explanation,
      lastSeconds: this.lastSeconds,
      language,
      picture: () => picture(core, canvas, windows, cssScale()),
      link: () => this.link(),
      scene: windows.scene,
    });
    this.lastSeconds.catchUp();
    this.keyboard.focusFirst();
    window.kovarex = automation({
      core, windows, keyboard: this.keyboard, clock: this.clock, cssScale, sceneSize: this.sceneSize,
      tickOnce: () => this.tick(),
      showExplanation: (shown) => explanation.setShown(shown),
      chooseLanguage: (code) => language.choose(code),
    });
    installOffline();
  }

  click(index) {
    this.core.click(index);
    this.afterEvent();
  }

  tick() {
    this.core.tick();
    this.afterEvent();
  }

  // After a click or a tick: the canvas, the elements and the explanation
  // show what the program changed, the GIF's frame is kept, and the timer
  // follows the program's.
  afterEvent() {
    const { core } = this;
    if (Stage.ratio() !== this.stage.ratio) this.relayout();
    const dirty = core.dirtyRects();
    this.canvas.copy(dirty);
    const changed = this.windows.sync();
    // Only a change of an element can hide the button that has the focus.
    if (changed.length > 0) this.keyboard.dropHiddenFocus();
    this.explanation.sync();
    this.lastSeconds.afterEvent(dirty, changed);
    if (core.takeTimerChanged()) this.syncClock();
    if (this.classroom) this.classroom.afterEvent();
  }

  // Places the program anew. A query on the current ratio tells when the
  // ratio changes without a resize; the check after every event catches what
  // it may miss.
  relayout() {
    const factor = this.stage.layout();
    if (factor !== this.canvas.ratio) {
      this.canvas.setRatio(factor);
      this.lastSeconds.redrawAll();
    }
    if (this.ratioQuery) this.ratioQuery.removeEventListener('change', this.onRatioChange);
    this.ratioQuery = matchMedia(`(resolution: ${Stage.ratio()}dppx)`);
    this.ratioQuery.addEventListener('change', this.onRatioChange);
  }

  // Every text in the page's language, after a change of it.
  retranslate() {
    this.showTitle();
    this.canvas.setLabel(this.core.windowTitle(false));
    this.intro.retranslate();
    this.language.retranslate();
    this.windows.retranslate();
    this.lastSeconds.redrawAll();
    this.explanation.retranslate();
    if (this.classroom) this.classroom.retranslate();
  }

  // As the desktop window's title: the caption, and while held, that it is.
  showTitle() { document.title = this.core.windowTitle(this.held); }

  // The teacher holds the real-time timer (P) or lets it go on.
  hold(held) {
    this.held = held;
    if (held) this.clock.pause();
    else this.clock.resume();
    this.showTitle();
  }

  syncClock() { this.clock.sync(this.core.timerEnabled(), this.core.timerInterval() * this.speed); }

  // How many times slower than the program's timer the page's runs.
  setSpeed(slowdown) {
    this.speed = slowdown;
    this.syncClock();
  }

  setZoom(zoom) {
    this.stage.setZoom(zoom);
    this.relayout();
  }

  // The zoom a step in `d` (+1 larger, -1 smaller) goes to, by the desktop's
  // steps: 'fit', a whole zoom, or null where there is no step that way.
  zoomStep(d) {
    const { stage } = this;
    const fitting = stage.zoom === 'fit';
    const current = fitting ? stage.fit : stage.zoom;
    const next = this.core.nextZoomStep(stage.fit, fitting, document.fullscreenElement !== null, current, d);
    if (next === current) return null;
    return next === stage.fit ? 'fit' : next;
  }

  // The address of the lesson as it stands.
  link() {
    const { core } = this;
    return lessonLink(location.href, {
      mode: this.modes.find((m) => m.selector === core.activeSelector()).word,
      run: core.timerEnabled(), speed: this.speed, zoom: this.stage.zoom,
      lang: this.language.code, explain: this.explanation.shown,
    });
  }
}
