// What changes, told to screen readers without interrupting them: a polite
// live region, out of sight. What is said, and when (at most once a second),
// the session decides for both shells; the page only speaks its record's
// announcement.

export class Announcer {
  // host: where the region goes.
  constructor(host) {
    this.region = document.createElement('div');
    this.region.className = 'visually-hidden';
    this.region.setAttribute('aria-live', 'polite');
    this.region.setAttribute('aria-atomic', 'true');
    host.appendChild(this.region);
  }

  say(text) {
    if (text) this.region.textContent = text;
  }
}
