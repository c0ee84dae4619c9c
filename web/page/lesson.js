// A link that opens a lesson: ?mode=shaper&run&speed=2&zoom=2&lang=de&explain=1.
// A value the page does not know is left out with a warning on the console;
// the rest still apply.

// modeWords: the core's words for the modes; speeds: its slowdowns, how many
// times slower than the program's own timer; languages: the codes of the
// languages it speaks. Returns what the link sets: { mode, run, speed, zoom,
// lang, explain }, each only when given and valid.
export function readLesson(search, modeWords, speeds, maxScale, languages) {
  const params = new URLSearchParams(search);
  const lesson = {};
  const warn = (name, value, allowed) =>
    console.warn(`Kovarex: ${name}=${value} is ignored; it takes ${allowed}`);
  if (params.has('mode')) {
    const mode = params.get('mode');
    if (modeWords.includes(mode)) lesson.mode = mode;
    else warn('mode', mode, modeWords.join(', '));
  }
  if (params.has('run')) {
    const run = params.get('run');
    if (['', '1', 'yes', 'true'].includes(run)) lesson.run = true;
    else warn('run', run, 'no value');
  }
  if (params.has('speed')) {
    const speed = Number(params.get('speed'));
    if (speeds.includes(speed)) lesson.speed = speed;
    else warn('speed', params.get('speed'), speeds.join(', '));
  }
  if (params.has('zoom')) {
    const zoom = params.get('zoom');
    const k = Number(zoom);
    if (zoom === 'fit') lesson.zoom = 'fit';
    else if (Number.isInteger(k) && k >= 1 && k <= maxScale) lesson.zoom = k;
    else warn('zoom', zoom, `fit or 1 to ${maxScale}`);
  }
  if (params.has('lang')) {
    const lang = params.get('lang');
    if (languages.includes(lang)) lesson.lang = lang;
    else warn('lang', lang, languages.join(', '));
  }
  if (params.has('explain')) {
    const explain = params.get('explain');
    if (explain === '1') lesson.explain = true;
    else warn('explain', explain, '1');
  }
  return lesson;
}

// The address of the present setting (the language and whether the
// explanation shows included), keeping whatever else the address holds.
export function lessonLink(href, { mode, run, speed, zoom, lang, explain }) {
  const url = new URL(href);
  const params = url.searchParams;
  for (const name of ['mode', 'run', 'speed', 'zoom', 'lang', 'explain']) params.delete(name);
  params.set('mode', mode);
  if (run) params.set('run', '');
  if (speed !== 1) params.set('speed', String(speed));
  if (zoom !== 'fit') params.set('zoom', String(zoom));
  params.set('lang', lang);
  if (explain) params.set('explain', '1');
  url.search = params.toString().replace(/run=(&|$)/, 'run$1');
  return url.href;
}
