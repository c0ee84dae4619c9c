#pragma once

#include <bitset>
#include <optional>

#include "scene/form.h"
#include "announcements.h"
#include "tools.h"
#include "zoom.h"

namespace kovarex::session {

// What a shell may have to show anew after an event, besides the form's own
// elements and rectangles.
enum class Topic {
    Tools,        // an entry's state or text (ToolStates)
    Title,        // the window's title (held, language)
    Pace,         // held or the speed: when the next tick comes
    Zoom,         // the factor shown, full screen, the fit
    Description,  // the scene's description (mode, running, conducting)
    Strip,        // what the explanation says, or whether it is shown
    Language,     // every text
    Scope,        // the scope's picture below the program, or whether it shows
    Announcement,  // something to be said to a screen reader (the record's announcement)
    Readings,     // the model's voltages and currents shown with the values (Readings)
    Tasks,        // the guided tasks' panel: the step, an answer, the feedback
    Experiment,   // the experiment's values, its verdict, or whether its panel is shown
    Count,
};

using Topics = std::bitset<static_cast<size_t>(Topic::Count)>;

// What a shell plays for an event while sound is on: a rising tone when the
// output (T2's collector) goes high, that is when T1 comes to conduct, a
// falling one when it goes low, a click for a trigger pulse the circuit took
// without switching.
enum class Sound { None, Rising, Falling, Click };

// One event's changes, handed to the shells in one piece: what the form
// changed, the topics whose state changed, and a tool the shell carries out
// itself (a dialog, a file, the clipboard), if one was chosen.
struct ChangeRecord {
    FormChanges form;
    Topics topics;
    std::optional<Tool> request;
    // What a zoom tool asks of the shell's window.
    Zoom::Change zoom = Zoom::Change::None;
    Sound sound = Sound::None;
    // What screen readers are told of this event, decided by the session at
    // most once a second (Topic::Announcement).
    std::optional<Announcement> announcement;

    bool has(Topic t) const { return topics.test(static_cast<size_t>(t)); }
    // A later event's changes added to these, as one event's.
    void merge(ChangeRecord later) {
        form.dirty.insert(form.dirty.end(), later.form.dirty.begin(), later.form.dirty.end());
        form.elements |= later.form.elements;
        form.timer = form.timer || later.form.timer;
        topics |= later.topics;
        if (later.request) request = later.request;
        if (later.zoom != Zoom::Change::None) zoom = later.zoom;
        if (later.sound != Sound::None) sound = later.sound;
        // Both were said: the shell tells them one after the other.
        if (later.announcement && announcement) {
            announcement->text += ' ' + later.announcement->text;
            announcement->tick = later.announcement->tick;
        } else if (later.announcement) {
            announcement = std::move(later.announcement);
        }
    }
    void add(Topic t) { topics.set(static_cast<size_t>(t)); }
};

}  // namespace kovarex::session
