// The C interface the page calls. Elements are passed by their index in the
// form's creation order; strings are UTF-8 and stay valid until the next call
// that returns a string.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "about/about.h"
#include "modes/mode_words.h"
#include "modes/selector_look.h"
#include "session/pace.h"
#include "session/view.h"
#include "scaling/scaled_scene.h"
#include "scaling/zoom_steps.h"
#include "scene/art.h"
#include "scene/element_table.h"
#include "scene/font_faces.h"
#include "dump/state_dump.h"
#include "explain/explanation.h"
#include "explain/explanation_json.h"
#include "explain/part_areas.h"
#include "gif_encoding.h"
#include "saving/file_name.h"
#include "scene/label_box.h"
#include "texts/translation.h"
#include "version.h"
#include "web_session.h"

using kovarex::ElementId;
using kovarex::web::WebSession;

namespace {

std::unique_ptr<WebSession> session;
std::string text;
std::vector<std::int32_t> rects;
std::vector<std::int32_t> indices;
std::vector<std::uint8_t> drawn;
std::unique_ptr<kovarex::web::GifEncoding> gif;

bool validPart(int i) { return i >= 0 && i < static_cast<int>(kovarex::explain::kParts.size()); }

const kovarex::explain::PartArea& part(int i) { return kovarex::explain::kParts[static_cast<size_t>(i)]; }

bool validIndex(int i) { return i >= 0 && i < kovarex::kElementCount; }

ElementId idOf(int i) { return static_cast<ElementId>(i); }

const kovarex::Element& element(int i) { return session->form()[idOf(i)]; }

const char* keep(std::string_view s) {
    text.assign(s);
    return text.c_str();
}

std::string_view kindName(kovarex::Kind k) {
    switch (k) {
        case kovarex::Kind::Picture: return "Picture";
        case kovarex::Kind::Panel: return "Panel";
        case kovarex::Kind::Button: return "Button";
        case kovarex::Kind::PaintBox: return "PaintBox";
        case kovarex::Kind::Label: return "Label";
    }
    return {};
}

// The face of element i's stored font; nullptr for an element without one.
const kovarex::FontFace* fontFace(int i) { return kovarex::fontFaceOf(element(i).def().font); }

// A colour as the page's 0xRRGGBB.
int rgbWord(kovarex::Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

std::string_view fontName(kovarex::FontRole f) {
    switch (f) {
        case kovarex::FontRole::None: return "";
        case kovarex::FontRole::Selector: return "Selector";
        case kovarex::FontRole::Caption: return "Caption";
        case kovarex::FontRole::Button: return "Button";
    }
    return {};
}

std::vector<std::string> splitLines(std::string_view s) {
    std::vector<std::string> out;
    while (!s.empty()) {
        const size_t end = s.find('\n');
        out.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace

extern "C" {

// Starts the program; its canvas is composited by the first kx_set_scale.
EMSCRIPTEN_KEEPALIVE void kx_start() { session = std::make_unique<WebSession>(); }

EMSCRIPTEN_KEEPALIVE void kx_set_scale(int scale) { session->setScale(scale); }

// The scale rule of both shells: the whole scale to composite at for a screen
// showing each layout pixel as `ratio` device pixels, and the largest there is.
EMSCRIPTEN_KEEPALIVE int kx_composite_scale_for(double ratio) { return kovarex::compositeScaleFor(ratio); }
EMSCRIPTEN_KEEPALIVE int kx_max_scale() { return kovarex::kMaxScale; }
// The zoom a step in `direction` (+1 larger, -1 smaller) goes to from
// `current`, by the desktop's steps; `current` itself where there is none that
// way.
EMSCRIPTEN_KEEPALIVE double kx_next_zoom_step(double fit, int fitting, int fillsScreen, double current,
                                              int direction) {
    return kovarex::nextZoomStep(kovarex::zoomStepsNow(fit, fitting != 0, fillsScreen != 0), current, direction);
}

// The words that name the modes in a link, in the column's order, and the
// selector each one clicks.
EMSCRIPTEN_KEEPALIVE int kx_mode_count() { return static_cast<int>(kovarex::kModeWords.size()); }
EMSCRIPTEN_KEEPALIVE const char* kx_mode_word(int i) {
    return i >= 0 && i < kx_mode_count() ? keep(kovarex::kModeWords[i].word) : "";
}
EMSCRIPTEN_KEEPALIVE int kx_mode_selector(int i) {
    return i >= 0 && i < kx_mode_count() ? kovarex::indexOf(kovarex::kModeWords[i].selector) : -1;
}
// The selector of the mode that runs, or -1 while none is pressed.
EMSCRIPTEN_KEEPALIVE int kx_active_selector() {
    const ElementId active = kovarex::activeSelector(session->form());
    return active == ElementId::None ? -1 : kovarex::indexOf(active);
}

// The window's title in the page's language, held (1) or running (0).
EMSCRIPTEN_KEEPALIVE const char* kx_window_title(int held) { return keep(kovarex::session::windowTitle(held != 0)); }

// The speeds of the teacher's menu and of a lesson's link, in the menu's
// order: how many times slower than the form's timer, and the entry's name
// in Czech.
using Playback = kovarex::session::Pace;
EMSCRIPTEN_KEEPALIVE int kx_speed_count() { return static_cast<int>(Playback::kSpeeds.size()); }
EMSCRIPTEN_KEEPALIVE int kx_speed_slowdown(int i) {
    return i >= 0 && i < kx_speed_count() ? Playback::kSpeeds[static_cast<size_t>(i)].slowdown : 0;
}
EMSCRIPTEN_KEEPALIVE const char* kx_speed_name(int i) {
    return i >= 0 && i < kx_speed_count() ? keep(Playback::kSpeeds[static_cast<size_t>(i)].name) : "";
}

// "O programu" in the page's language: its title, the version line (rich
// text), and its paragraphs, each with the address it shows as a link ("" for
// none). The homepage is also where the page points to the desktop program.
EMSCRIPTEN_KEEPALIVE const char* kx_about_title() { return keep(kovarex::about::title()); }
EMSCRIPTEN_KEEPALIVE const char* kx_about_version() { return keep(kovarex::about::versionLine()); }
EMSCRIPTEN_KEEPALIVE int kx_about_count() { return static_cast<int>(kovarex::about::paragraphs().size()); }
EMSCRIPTEN_KEEPALIVE const char* kx_about_text(int i) {
    const auto paragraphs = kovarex::about::paragraphs();
    return i >= 0 && i < static_cast<int>(paragraphs.size()) ? keep(paragraphs[static_cast<size_t>(i)].text) : "";
}
EMSCRIPTEN_KEEPALIVE const char* kx_about_address(int i) {
    const auto paragraphs = kovarex::about::paragraphs();
    return i >= 0 && i < static_cast<int>(paragraphs.size()) ? keep(paragraphs[static_cast<size_t>(i)].address) : "";
}
EMSCRIPTEN_KEEPALIVE const char* kx_homepage() { return keep(kovarex::kHomepage); }

// The language the page shows its texts in, by code or locale name ("de",
// "pl-PL"); 0 when the program does not speak it, which leaves it as it was.
EMSCRIPTEN_KEEPALIVE int kx_set_language(const char* code) {
    const kovarex::texts::Language* language = kovarex::texts::languageFromCode(code);
    if (language != nullptr) kovarex::texts::setLanguage(*language);
    return language != nullptr ? 1 : 0;
}
// A text of the program, given in Czech, in that language.
EMSCRIPTEN_KEEPALIVE const char* kx_tr(const char* czech) { return keep(kovarex::texts::tr(czech)); }
// Every language the program speaks, Czech first: its code and its own name.
EMSCRIPTEN_KEEPALIVE int kx_language_count() { return static_cast<int>(kovarex::texts::languages().size()); }
EMSCRIPTEN_KEEPALIVE const char* kx_language_code(int i) {
    const auto all = kovarex::texts::languages();
    return i >= 0 && static_cast<size_t>(i) < all.size() ? keep(all[static_cast<size_t>(i)].code) : "";
}
EMSCRIPTEN_KEEPALIVE const char* kx_language_name(int i) {
    const auto all = kovarex::texts::languages();
    return i >= 0 && static_cast<size_t>(i) < all.size() ? keep(kovarex::texts::ownName(all[static_cast<size_t>(i)])) : "";
}

// The form's elements as stored: the parts that never change.
EMSCRIPTEN_KEEPALIVE int kx_element_count() { return kovarex::kElementCount; }
EMSCRIPTEN_KEEPALIVE int kx_find(const char* name) {
    const kovarex::Element* e = session->form().find(name);
    return e == nullptr ? -1 : kovarex::indexOf(e->id());
}
EMSCRIPTEN_KEEPALIVE const char* kx_element_name(int i) { return validIndex(i) ? keep(element(i).name()) : ""; }
EMSCRIPTEN_KEEPALIVE const char* kx_element_kind(int i) { return keep(kindName(element(i).kind())); }
EMSCRIPTEN_KEEPALIVE int kx_element_parent(int i) {
    const ElementId p = element(i).def().parent;
    return p == ElementId::None ? -1 : kovarex::indexOf(p);
}
EMSCRIPTEN_KEEPALIVE int kx_element_bevel_width(int i) { return element(i).def().bevelWidth; }
EMSCRIPTEN_KEEPALIVE const char* kx_element_font(int i) { return keep(fontName(element(i).def().font)); }
// The element's font as the page's styles write it: the face list, the pixel
// size and whether bold; an empty list for elements without a font.
EMSCRIPTEN_KEEPALIVE const char* kx_element_font_family(int i) {
    const kovarex::FontFace* f = fontFace(i);
    return f == nullptr ? "" : keep("\"" + std::string(f->face) + "\", \"" + f->substitute + "\"");
}
EMSCRIPTEN_KEEPALIVE int kx_element_font_size(int i) {
    const kovarex::FontFace* f = fontFace(i);
    return f == nullptr ? 0 : f->pixelSize;
}
EMSCRIPTEN_KEEPALIVE int kx_element_font_bold(int i) {
    const kovarex::FontFace* f = fontFace(i);
    return f != nullptr && f->bold;
}
EMSCRIPTEN_KEEPALIVE int kx_element_tab_order(int i) { return element(i).def().tabOrder; }
EMSCRIPTEN_KEEPALIVE int kx_element_clickable(int i) { return kovarex::isClickable(element(i).def()); }

// The properties the handlers write.
EMSCRIPTEN_KEEPALIVE int kx_element_left(int i) { return element(i).left(); }
EMSCRIPTEN_KEEPALIVE int kx_element_top(int i) { return element(i).top(); }
EMSCRIPTEN_KEEPALIVE int kx_element_width(int i) { return element(i).width(); }
EMSCRIPTEN_KEEPALIVE int kx_element_height(int i) { return element(i).height(); }
// Left and top in window coordinates, the parents' offsets added.
// Where a label shows a caption `captionWidth` layout pixels wide, as the
// desktop places it.
EMSCRIPTEN_KEEPALIVE int kx_shown_label_left(int i, int captionWidth) {
    return kovarex::shownLabelBox(element(i).bounds(), captionWidth).left;
}
EMSCRIPTEN_KEEPALIVE int kx_shown_label_width(int i, int captionWidth) {
    return kovarex::shownLabelBox(element(i).bounds(), captionWidth).width;
}
EMSCRIPTEN_KEEPALIVE int kx_element_window_left(int i) { return session->form().windowRect(idOf(i)).left; }
EMSCRIPTEN_KEEPALIVE int kx_element_window_top(int i) { return session->form().windowRect(idOf(i)).top; }
EMSCRIPTEN_KEEPALIVE int kx_element_visible(int i) { return element(i).visible(); }
EMSCRIPTEN_KEEPALIVE const char* kx_element_caption(int i) { return keep(element(i).caption()); }
EMSCRIPTEN_KEEPALIVE const char* kx_element_bevel(int i) { return keep(nameOf(element(i).bevelOuter())); }
// Whether a panel shows the pressed look: the active selector, START/STOP while running.
EMSCRIPTEN_KEEPALIVE int kx_element_pressed(int i) { return kovarex::isPressed(element(i)); }
EMSCRIPTEN_KEEPALIVE int kx_element_color(int i) { return rgbWord(kovarex::rgbOf(element(i).color())); }

// The colours of a panel's 3D frame.
EMSCRIPTEN_KEEPALIVE int kx_bevel_light() { return rgbWord(kovarex::palette::bevelLight); }
EMSCRIPTEN_KEEPALIVE int kx_bevel_shadow() { return rgbWord(kovarex::palette::bevelShadow); }

// The page's elements whose properties changed since the last call, by index:
// the page re-reads only those, and after a tick that is none.
EMSCRIPTEN_KEEPALIVE int kx_take_changed_elements() {
    const kovarex::ElementSet changed = session->takeChangedElements();
    indices.clear();
    for (int i = 0; i < kovarex::kElementCount; ++i)
        if (changed.test(static_cast<size_t>(i))) indices.push_back(i);
    return static_cast<int>(indices.size());
}
EMSCRIPTEN_KEEPALIVE const std::int32_t* kx_changed_elements() { return indices.data(); }
// Whether Timer1's enabled flag or interval changed since the last call.
EMSCRIPTEN_KEEPALIVE int kx_take_timer_changed() { return session->takeTimerChanged(); }

// Events. Afterwards kx_dirty_rects() lists what changed on the canvas.
EMSCRIPTEN_KEEPALIVE void kx_click(int i) {
    if (validIndex(i)) session->click(idOf(i));
}
EMSCRIPTEN_KEEPALIVE void kx_tick() { session->tick(); }
EMSCRIPTEN_KEEPALIVE int kx_timer_enabled() { return session->form().Timer1.Enabled; }
EMSCRIPTEN_KEEPALIVE int kx_timer_interval() { return session->form().Timer1.Interval; }

// Left, top, width, height of each rectangle, in layout pixels.
EMSCRIPTEN_KEEPALIVE int kx_dirty_count() { return static_cast<int>(session->dirty().size()); }
EMSCRIPTEN_KEEPALIVE const std::int32_t* kx_dirty_rects() {
    rects.clear();
    for (const kovarex::Rect& r : session->dirty()) rects.insert(rects.end(), {r.left, r.top, r.width, r.height});
    return rects.data();
}

// The canvas's RGBA pixels at its scale, and the whole scene composited afresh
// at scale k (its pixels stay valid until the next call).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_canvas_pixels() { return session->canvas().data(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_scene_pixels(int scale) { return session->freshScene(scale).data(); }

// At a fractional ratio: the canvas's `width` × `height` device pixels scaled
// down from the scene, brought up to date over the device rectangle given, and
// the same whole from a scene composited afresh at scale k.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_downscaled_pixels(int width, int height, int left, int top, int w, int h) {
    return session->downscaled(width, height, {left, top, w, h}).data();
}
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_fresh_downscaled_pixels(int scale, int width, int height) {
    return session->freshDownscaled(scale, width, height).data();
}

// The page's picture: after an event the page puts the pixels it drew of its
// own elements, `width` × `height` RGBA at left, top (picture pixels), into the
// buffer kx_picture_buffer gives (valid until the next call), then records.
EMSCRIPTEN_KEEPALIVE std::uint8_t* kx_picture_buffer(int width, int height) {
    drawn.resize(static_cast<size_t>(width) * height * 4);
    return drawn.data();
}
EMSCRIPTEN_KEEPALIVE void kx_picture_put(int left, int top, int width, int height) {
    if (drawn.size() >= static_cast<size_t>(width) * height * 4) session->pictures().put({left, top, width, height}, drawn.data());
}
EMSCRIPTEN_KEEPALIVE void kx_record_frame() { session->recordFrame(); }

// The last ten seconds as a GIF, encoded a few frames at a time: begin returns
// the number of frames (0: nothing recorded yet), encode the frames done so far
// or -1 when the GIF could not be made, and once they are all done the bytes
// stay valid until kx_gif_end.
EMSCRIPTEN_KEEPALIVE int kx_gif_begin() {
    gif = std::make_unique<kovarex::web::GifEncoding>(session->pictures().recording());
    return static_cast<int>(gif->frameCount());
}
EMSCRIPTEN_KEEPALIVE int kx_gif_encode(int frames) {
    if (!gif || frames < 1 || !gif->encode(static_cast<size_t>(frames)).empty()) return -1;
    return static_cast<int>(gif->framesDone());
}
EMSCRIPTEN_KEEPALIVE int kx_gif_size() { return gif && gif->finished() ? static_cast<int>(gif->bytes().size()) : 0; }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_gif_bytes() { return gif ? gif->bytes().data() : nullptr; }
EMSCRIPTEN_KEEPALIVE void kx_gif_end() { gif.reset(); }

// The name the desktop offers a file of the present picture under, for the
// moment given by the page's clock, with the extension ("gif", "png").
EMSCRIPTEN_KEEPALIVE const char* kx_proposed_file_name(int year, int month, int day, int hour, int minute,
                                                        const char* extension) {
    return keep(kovarex::proposedFileName(session->form(), {year, month, day, hour, minute}, extension));
}

// The dump of kovarex-scenario: `names` one per line (none: everything),
// `focused` the index of the element with the keyboard focus or -1.
EMSCRIPTEN_KEEPALIVE int kx_is_dump_key(const char* name) { return kovarex::dump::isDumpKey(name); }
EMSCRIPTEN_KEEPALIVE const char* kx_dump(const char* names, int focused) {
    const ElementId f = validIndex(focused) ? idOf(focused) : ElementId::None;
    return keep(kovarex::dump::dumpState(session->form(), f, splitLines(names)));
}

// The explanation, as kovarex-scenario's `explain` prints it: keys and the
// texts in the page's language.
EMSCRIPTEN_KEEPALIVE const char* kx_explanation() {
    return keep(kovarex::explain::toJson(kovarex::explain::explain(session->form()), kovarex::texts::currentLanguage()));
}
// What the strip shows of it, chosen as the desktop's strip chooses.
EMSCRIPTEN_KEEPALIVE const char* kx_strip() {
    return keep(kovarex::explain::toJson(kovarex::explain::stripOf(session->form())));
}

// The parts of the schematic that name themselves, bottom to top: their key,
// Czech name and role, area in layout pixels, and which are in the picture now:
// bit i for part i.
EMSCRIPTEN_KEEPALIVE int kx_part_count() { return static_cast<int>(kovarex::explain::kParts.size()); }
EMSCRIPTEN_KEEPALIVE const char* kx_part_key(int i) { return validPart(i) ? keep(part(i).key) : ""; }
EMSCRIPTEN_KEEPALIVE const char* kx_part_name(int i) { return validPart(i) ? keep(part(i).name) : ""; }
EMSCRIPTEN_KEEPALIVE const char* kx_part_role(int i) { return validPart(i) ? keep(part(i).role) : ""; }
EMSCRIPTEN_KEEPALIVE int kx_part_left(int i) { return validPart(i) ? part(i).area.left : 0; }
EMSCRIPTEN_KEEPALIVE int kx_part_top(int i) { return validPart(i) ? part(i).area.top : 0; }
EMSCRIPTEN_KEEPALIVE int kx_part_width(int i) { return validPart(i) ? part(i).area.width : 0; }
EMSCRIPTEN_KEEPALIVE int kx_part_height(int i) { return validPart(i) ? part(i).area.height : 0; }
EMSCRIPTEN_KEEPALIVE std::uint32_t kx_parts_live() {
    static_assert(kovarex::explain::kParts.size() <= 32);
    std::uint32_t live = 0;
    for (int i = 0; i < kx_part_count(); ++i)
        if (session->form().showing(part(i).liveWith)) live |= std::uint32_t{1} << i;
    return live;
}

}  // extern "C"
