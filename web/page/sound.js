// The sound a record names, played through the Web Audio API: one oscillator
// per sound, gliding between the session's frequencies under a short
// envelope. A browser lets a page make sound only once a user's gesture has
// come, so the audio context is made at the first sound after one, and none
// while sound is off; a page without Web Audio stays silent.
export class Sound {
  // `tones`: the description's sounds, null first for none; `makeContext`
  // makes an AudioContext (a test's fake one), or is null where none exists.
  constructor({ tones, attackMs, makeContext }) {
    this.tones = tones;
    this.attack = attackMs / 1000;
    this.makeContext = makeContext;
    this.context = null;
    this.gestured = false;
  }

  // A user's gesture, after which the browser lets a context start.
  unlock() {
    this.gestured = true;
    if (this.context !== null && this.context.state === 'suspended') this.context.resume();
  }

  play(index) {
    const tone = this.tones[index];
    if (!tone || !this.gestured || this.makeContext === null) return;
    if (this.context === null) this.context = this.makeContext();
    const context = this.context;
    const start = context.currentTime;
    const end = start + tone.ms / 1000;
    const oscillator = context.createOscillator();
    const gain = context.createGain();
    oscillator.frequency.setValueAtTime(tone.from, start);
    oscillator.frequency.exponentialRampToValueAtTime(tone.to, end);
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(tone.gainPercent / 100, start + Math.min(this.attack, (end - start) / 2));
    gain.gain.linearRampToValueAtTime(0, end);
    oscillator.connect(gain).connect(context.destination);
    oscillator.start(start);
    oscillator.stop(end);
  }
}
