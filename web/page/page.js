// The page: the program started in it, and its parts wired to each other. Each
// part gets what it needs, and no more, as its constructor's arguments; the
// ways back from a part to the page (a click, a switch of the explanation, a
// change of language, a tick of the timer) are the page's own methods, fixed
// when the part is made. Every click and tick goes to the program; afterwards
// the page copies what changed, as the desktop window does.

import { Announcer } from './announcer.js';
import { automation } from './automation.js';
import { Classroom } from './classroom.js';
import { Clock } from './clock.js';
import { ExperimentPanel } from './experiment.js';
import { TasksPanel } from './tasks.js';
import { Explanation } from './explanation.js';
import { Intro } from './intro.js';
import { Keyboard } from './keyboard.js';
import { Language } from './language.js';
import { LastSeconds } from './last-seconds.js';
import { Outline } from './outline.js';
import { netlistFile } from './netlist.js';
import { installOffline } from './offline.js';
import { picture } from './picture.js';
import { SceneCanvas } from './scene-canvas.js';
import { Scope } from './scope.js';
import { Sound } from './sound.js';
import { Stage } from './stage.js';
import { Windows } from './windows.js';

// Below this width in CSS pixels (a phone upright) the column of modes goes in
// a row above the scene; the least size of a target for a finger there.
const kNarrowBelow = 600;
const kTargetSize = 24;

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
    this.tools = core.tools();
    this.classroom = null;  // the teacher's tools, once the first picture is out
    this.ratioQuery = null;
    this.narrow = false;
    this.row = document.createElement('div');
    this.row.className = 'column-row';
    this.onRatioChange = () => this.relayout();

    this.windows = new Windows(core, area, (index) => this.click(index));
    const scene = this.windows.scene;
    const { width, height } = core.state(core.find(scene.id));
    this.sceneSize = { width, height };
    this.canvas = new SceneCanvas(core, scene, width, height);
    // The address's lesson as the session reads it; what it leaves out is
    // said on the console. Its zoom (the fit unless it asks for one: a page
    // fills its window) and its explanation come first, since they change
    // the program's size.
    const lesson = core.lesson(location.search);
    for (const message of lesson.messages) console.warn(`Kovarex: ${message}`);
    core.showLesson(location.search);
    this.explanation = new Explanation(core, area, this.canvas.canvas, width, core.session.explanation,
                                       () => this.choose(this.toolIndex('explanation')));
    this.stage = new Stage(area, scene, width, height, core.maxScale, this.explanation.strip);
    const cssScale = () => this.stage.cssScale;
    // The scope goes under the scene and the strip, shown when the session shows it.
    this.scope = new Scope(core, area, width, () => this.afterEvent());
    this.stage.under.push(this.scope.canvas);
    this.lastSeconds = new LastSeconds(core, this.canvas, this.windows, cssScale);
    // The panel "Pokus" below the program's area, which gives it its height.
    this.experiment = new ExperimentPanel(core, document.body, (query, reset) => this.follow(core.setExperiment(query, reset)),
                                          () => this.choose(this.toolIndex('experiment')));
    // The guided tasks' panel below it, and a set a link names.
    this.tasks = new TasksPanel(core, document.body, (done) => this.follow(done),
                                () => this.choose(this.toolIndex('tasks-summary')));
    this.keyboard = new Keyboard(this.windows.buttons(), (i) => this.windows.visible(i));
    this.clock = new Clock(kRealTime, () => this.tick());
    this.announcer = new Announcer(document.body);
    this.outline = new Outline(this.t, scene, this.windows.column);
    const AudioContextClass = window.AudioContext ?? window.webkitAudioContext ?? null;
    this.sound = new Sound({ ...core.sounds(), makeContext: AudioContextClass && (() => new AudioContextClass()) });
    for (const gesture of ['pointerdown', 'keydown']) document.addEventListener(gesture, () => this.sound.unlock(), { capture: true });

    // Every text the page shows, in the language chosen: the lines above the
    // program are built anew, the list of languages among them.
    this.language = new Language(core, () => this.retranslate());
    this.intro = new Intro(document.body, this.t, core.homepage(), [this.language.select, this.explanation.toggle, this.experiment.toggle],
                           (x, y, byKeyboard, beneath) => { if (this.classroom) this.classroom.open(x, y, byKeyboard, beneath); });
    this.language.show(this.language.initial(lesson.lesson.lang));

    // The size follows the browser window, the screen it is on and the
    // browser's zoom.
    this.relayout();
    new ResizeObserver(() => this.relayout()).observe(area);

    // The lesson's speed, mode and START, as the session opens it; the
    // layout has already put the picture on the canvas, and what they redrew
    // goes on it now. Without them, the page's part of the picture waits
    // until the first frame is out.
    // A browser that asks for reduced motion gets the page held: the lesson
    // or START shows the circuit standing, with the pause mark and
    // "Pokračovat" in the menu, and the motion starts when the pupil asks.
    if (matchMedia('(prefers-reduced-motion: reduce)').matches && core.choose(this.toolIndex('pause'))) this.afterEvent();
    if (core.openLesson(location.search) && !core.changedNothing()) this.afterEvent();
    this.tasks.openLink(lesson.lesson.tasks);

    this.keyboard.attach(document);
    document.addEventListener('visibilitychange', () => this.clock.setHidden(document.hidden));
    document.addEventListener('fullscreenchange', () => this.fullScreenChanged());
    this.clock.setHidden(document.hidden);
    this.syncClock();
    this.showTitle();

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
    const { core, canvas, windows, explanation, language } = this;
    const cssScale = () => this.stage.cssScale;
    this.classroom = new Classroom({
      t: this.t,
      tools: this.tools,
      menu: core.menu(),
      speeds: core.speeds(),
      languages: core.languages(),
      session: () => core.session,
      choose: (index) => this.choose(index),
      setSpeed: (slowdown) => this.follow(core.setSpeed(slowdown)),
      setGifRunning: (running) => this.follow(core.setGifRunning(running)),
      about: () => core.about(),
      fileName: (extension, date) => core.proposedFileName(extension, date),
      lastSeconds: this.lastSeconds,
      language,
      picture: () => picture(core, canvas, windows, explanation, cssScale()),
      link: () => this.link(),
      scene: windows.scene,
      netlist: (date) => netlistFile(core, date),
    });
    this.lastSeconds.catchUp();
    this.keyboard.focusFirst();
    window.kovarex = automation({
      core, windows, keyboard: this.keyboard, clock: this.clock, cssScale, sceneSize: this.sceneSize,
      tickOnce: () => this.tick(),
      showExplanation: (shown) => this.follow(core.setExplanationShown(shown)),
      chooseLanguage: (code) => language.choose(code),
    });
    installOffline();
  }

  toolIndex(id) { return this.tools.findIndex((tool) => tool.id === id); }

  click(index) {
    this.core.click(index);
    this.afterEvent();
  }

  tick() {
    this.core.tick();
    this.afterEvent(true);
  }

  // A teacher's tool: the session carries it out, or hands it back for the
  // page to do (a file, the clipboard, a dialog).
  choose(index) {
    if (!this.core.choose(index)) return;
    const request = this.core.request();
    this.afterEvent();
    if (request < 0) return;
    const id = this.tools[request].id;
    // The tasks' file and their worksheet are the panel's; the rest the menu's.
    if (id === 'open-tasks') this.tasks.chooseFile();
    else if (id === 'worksheet') this.tasks.printWorksheet();
    else if (id === 'tasks-summary') {
      Classroom.download(new Blob([this.core.session.tasksSummary], { type: 'text/plain;charset=utf-8' }),
                         this.core.proposedFileName('txt', new Date()));
    }
    else if (this.classroom) this.classroom.carryOut(id);
  }

  // After a record that is not a click or a tick.
  follow(accepted) {
    if (accepted) this.afterEvent();
    return accepted;
  }

  // After each record: the canvas, the elements and the explanation show
  // what the program changed, the GIF's frame is kept, the timer follows the
  // session's, and what the session changed of the page (title, entries,
  // zoom, full screen, the strip) shows.
  // `ticked`: the record is a tick's, which moves the scope's sweep only.
  afterEvent(ticked = false) {
    const { core } = this;
    const dirty = core.dirtyRects();
    this.canvas.copy(dirty);
    const changed = this.windows.sync();
    // Only a change of an element can hide the button that has the focus.
    if (changed.length > 0) this.keyboard.dropHiddenFocus();
    this.explanation.sync();
    this.lastSeconds.afterEvent(dirty, changed);
    if (core.takeTimerChanged()) this.syncClock();
    if (core.sound() !== 0) this.sound.play(core.sound());
    // Read before a layout, whose own record names the area's topics.
    const [title, tools, pace, zoom] = ['title', 'tools', 'pace', 'zoom'].map((topic) => core.changed(topic));
    const scopeChanged = core.changed('scope');
    if (title) this.showTitle();
    if (core.changed('announcement')) this.announcer.say(core.session.announcement.text);
    if (this.classroom && (tools || pace)) this.classroom.refresh();
    if (core.session.explanation !== this.explanation.shown) {
      this.explanation.setShown(core.session.explanation);
      this.relayout();
    } else if (zoom || Stage.ratio() !== this.stage.ratio) {
      this.relayout();
    }
    if (zoom) this.followFullScreen();
    if (core.changed('experiment') || core.changed('language')) {
      const was = this.experiment.height() > 0;
      this.experiment.show(core.session.experiment);
      if (core.session.experiment.shown !== was) this.relayout();
    }
    if (core.changed('tasks') || core.changed('language')) this.tasks.show();
    if (scopeChanged && this.scope.sync(this.t('Osciloskop'), !ticked)) this.relayout();
  }

  // Places the program anew: the area goes to the session, and the zoom it
  // shows comes back. A query on the current ratio tells when the ratio
  // changes without a resize; the check after every event catches what it
  // may miss.
  relayout() {
    const { core } = this;
    const narrow = this.area.getBoundingClientRect().width < kNarrowBelow;
    if (narrow !== this.narrow) this.setNarrow(narrow);
    this.keepRoomBesideExperiment();
    const room = this.stage.room();
    core.setArea(room.width, room.height, 0);
    if (this.classroom && core.changed('tools')) this.classroom.refresh();
    const factor = this.stage.layout(core.session.zoom.shown);
    if (narrow) this.windows.setNarrow(this.row, Math.ceil(kTargetSize / this.stage.cssScale));
    if (factor !== this.canvas.ratio) {
      this.canvas.setRatio(factor);
      this.lastSeconds.redrawAll();
    }
    if (this.ratioQuery) this.ratioQuery.removeEventListener('change', this.onRatioChange);
    this.ratioQuery = matchMedia(`(resolution: ${Stage.ratio()}dppx)`);
    this.ratioQuery.addEventListener('change', this.onRatioChange);
    this.scope.place(this.windows.scene, this.area, this.stage.belowHeight(), this.stage.cssScale);
  }

  // With "Pokus" open the panel takes its height from the program's area,
  // but never so much that the program would shrink below the scale it has
  // without it (1 on a wide screen, the width's on a phone): its trigger
  // buttons keep their targets of 24 px and more, and the page scrolls to
  // the panel instead.
  keepRoomBesideExperiment() {
    const shown = this.experiment.height() > 0;
    document.body.classList.toggle('experimenting', shown);
    if (!shown) {
      this.area.style.minHeight = '';
      return;
    }
    const { width, height } = this.sceneSize;
    const scale = this.narrow
      ? Math.min(this.area.getBoundingClientRect().width / (width - this.stage.crop), this.core.maxScale / Stage.ratio())
      : 1;
    const program = height + this.stage.belowHeight() + this.stage.underHeight();
    this.area.style.minHeight = `${Math.ceil(this.stage.rowHeight() + program * scale)}px`;
  }

  // The page's layout for a narrow screen, or today's: the column in the row
  // above the scene or back in it.
  setNarrow(narrow) {
    this.narrow = narrow;
    document.body.classList.toggle('narrow', narrow);
    if (narrow) this.area.insertBefore(this.row, this.area.firstChild);
    else this.row.remove();
    this.windows.setNarrow(narrow ? this.row : null, 0);
    this.stage.setNarrow(narrow ? this.row : null, this.windows.columnRight());
  }

  // The browser goes to full screen or leaves it as the session's zoom says;
  // where it refuses, the session learns it.
  followFullScreen() {
    const wanted = this.core.session.zoom.fullScreen;
    if (wanted === (document.fullscreenElement !== null)) return;
    const done = wanted ? document.documentElement.requestFullscreen() : document.exitFullscreen();
    done.catch((e) => {
      console.warn(`Kovarex: full screen refused: ${e.message}`);
      this.fullScreenChanged();
    });
  }

  // Full screen as the browser has it (Escape leaves it without the page).
  fullScreenChanged() { this.follow(this.core.setFullScreen(document.fullscreenElement !== null)); }

  // Every text in the page's language, after a change of it.
  retranslate() {
    this.showTitle();
    this.canvas.setLabel(this.core.runningTitle());
    this.intro.retranslate();
    this.language.retranslate();
    this.windows.retranslate();
    this.lastSeconds.redrawAll();
    this.explanation.retranslate();
    this.outline.retranslate();
    this.experiment.retranslate();
    this.tasks.retranslate();
    if (this.classroom) this.classroom.retranslate();
  }

  // The window's title as the session words it: held or not.
  showTitle() { document.title = this.core.session.title; }

  syncClock() { this.clock.sync(this.core.timerRuns(), this.core.timerInterval()); }

  // The address of the lesson as it stands, by the session's rules, with
  // whatever else the address holds.
  link() {
    const url = new URL(location.href);
    url.search = this.core.lesson(location.search).link;
    return url.href;
  }
}
