#include "drive/gallery/layout_audit.h"

#include <fmt/core.h>

#include <regex>
#include <unordered_map>

#include "core/localization/localization_controller.h"
#include "core/localization/localization_text.h"
#include "core/utils/text.h"
#include "drive/driver.h"
#include "drive/visible.h"
#include "engine/animation/armature.h"
#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "ui/framework/ui_behaviour.h"
#include "ui/settings/language_item_button_ctrl.h"
#include "ui/theme/style.h"
#include "ui/widgets/default_button_ctrl.h"
#include "ui/widgets/speech_bubble.h"
#include "ui/widgets/tab_component_ctrl.h"
#include "ui/widgets/tool_tip_component_ctrl.h"

namespace tarnholt {
namespace {

constexpr float TOLERANCE = 0.6f;
constexpr float FAINTEST_SEEN = 0.2f;
/// The share of the font size above and below a line that holds no ink.
constexpr float LEADING = 0.2f;
/// The least room between a text and the edge of its plate, or anything beside it.
constexpr float CLEARANCE = 2;
/// The room that a typesetter puts between words, in shares of the font size: a bar closer than this beside a text
/// reads as part of its line.
constexpr float WORD_SPACE = 1.f / 3;
/// How many times longer than it is tall a picture beside a text is to be a bar, such as a stat's groove.
constexpr float BAR_LENGTH = 3;
/// A picture with a side no longer than this is an icon, a bar, a button or a chip's plate, which a text keeps clear
/// of; a larger one is a picture or a panel that a text may lie over.
constexpr float ICON_SIDE = 64;
/// The share of a list's row in view above which all of its own texts must be whole.
constexpr float ROW_IN_VIEW = 0.5f;
/// The least share of the size of its neighbours that a control's caption may shrink to.
constexpr float SHRUNK_BESIDE = 0.8f;
/// Kept in the camera while the screen is looked at for what nothing paints.
constexpr Color UNPAINTED = Color::Hex(0xff00ff);
/// The share of the screen that may show it before it is a fault, for the edges of art.
constexpr float UNPAINTED_ALLOWED = 0.001f;
/// The width that a picture is rasterised at to see where it is opaque, and what counts as opaque.
constexpr int PICTURE_PROBE_WIDTH = 160;
constexpr float OPAQUE = 0.5f;
/// How far apart the points of a text are that are looked at over a picture, in canvas units, and how many of them
/// may show the picture's paint before it reads as painted over the text.
constexpr float PROBE_STEP = 1;
constexpr int PAINTED_POINTS_ALLOWED = 2;
/// The share of a control that a picture of its own covers to be the control's face.
constexpr float FACE_SHARE = 0.7f;
/// The word that each language translates into its own name, as the settings show the language chosen.
constexpr std::string_view LANGUAGE_NAME = "ENGLISH";

/// What an object takes from those above it.
struct Surroundings {
    Rect view;
    float alpha = 1;
    bool isClipped = false;
    bool floats = false;
    /// The nearest plate, button face or badge that the object stands on.
    const GameObject* box = nullptr;
    /// In a list: the row of its own that the object belongs to, and whether a control below the list holds it.
    const GameObject* row = nullptr;
    bool inItem = false;
};

enum class Kind { TEXT, CONTROL, ICON, FIGURE, BUBBLE };

/// Captions of one kind in one window: the captions of its buttons and tabs, or its headers of one lettering, such as
/// the titles of a shop's shelves.
struct CaptionKind {
    const GameObject* window;
    bool onButton;
    Typeface face;
    float size;
    Color color;

    bool operator==(const CaptionKind&) const = default;
};

/// A text, a control, an icon, a figure or a hint's bubble, with the part of it that is in view, in canvas space.
struct Sighting {
    const GameObject* object;
    Rect seen;
    Kind kind = Kind::TEXT;
    bool takesRoom = false;
    std::vector<std::string> faults;
    /// For a text: the plate it stands on.
    const GameObject* box = nullptr;
    /// For the caption of a control: the row of controls that it stands in, and how far it has shrunk.
    const GameObject* rowOfControls = nullptr;
    float shrunk = 1;
    /// For a text: the size of its font as drawn.
    float fontSize = 0;
    /// For a button's caption or a header: the captions of its kind in its window, which share one casing.
    std::optional<CaptionKind> captionKind;
};

/// The order in which the survey came upon each object, which is the order of drawing.
std::unordered_map<const GameObject*, size_t> visits;

/// A picture drawn whole, in proportion or stretched, such as an offer's art: not a plate sliced to its rectangle.
struct Picture {
    const Image* image;
    Rect seen;
    float alpha;
};
std::vector<Picture> pictures;
/// Where each sprite is opaque, by name: rasterising costs more than all the rest of the audit.
std::unordered_map<std::string, Bitmap> opacity;

Rect WholeScreen() { return Rect::Around({}, Canvas::Size()); }

bool LeavesScreen(const Rect& rect, const Surroundings& around) {
    const Rect screen = WholeScreen().Grown(Vec2(TOLERANCE));
    return !around.isClipped && !(screen.Contains(rect.min) && screen.Contains(rect.max));
}

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

/// How far apart two rectangles are; below 0 they overlap by that much along the axis where they overlap least.
float Gap(const Rect& a, const Rect& b) {
    const float x = std::max(b.min.x - a.max.x, a.min.x - b.max.x);
    const float y = std::max(b.min.y - a.max.y, a.min.y - b.max.y);
    return std::max(x, y);
}

/// The room between a text and the inside of its box; below 0 the text runs out of it.
float Margin(const Rect& ink, const Rect& box) {
    return std::min({ink.min.x - box.min.x, box.max.x - ink.max.x, ink.min.y - box.min.y, box.max.y - ink.max.y});
}

/// The window, popup or panel layer below a canvas that holds the object.
const GameObject* LayerOf(const GameObject& object) {
    const GameObject* at = &object;
    while (at->Parent() && at->Parent()->Parent() && !at->Parent()->Parent()->Get<Canvas>()) at = at->Parent();
    return at;
}

bool Draws(const Image& image) { return image.sprite || image.mode == Image::Mode::SOLID; }

void SightCutInList(const Rect& ink, const Label& label, const Surroundings& around, Sighting& text) {
    if (!around.isClipped || !around.row || around.inItem || ink.Intersection(around.view).IsEmpty()) return;
    if (around.view.Grown(Vec2(TOLERANCE)).Contains(ink.min) && around.view.Grown(Vec2(TOLERANCE)).Contains(ink.max))
        return;
    const Rect row = around.row->WorldRect();
    const Vec2 seen = row.Intersection(around.view).Size();
    const float share = std::min(seen.x / row.Size().x, seen.y / row.Size().y);
    if (share >= ROW_IN_VIEW) {
        text.faults.push_back(fmt::format("\"{}\" is cut by the edge of the list while {:.0f}% of its row is in view",
                                          label.Text(), share * 100));
    }
}

/// Each language is offered by its own name, whatever language and casing stand beside it.
bool IsLanguageName(const GameObject& object) {
    const auto* word = object.Get<LocalizationText>();
    return object.GetInParent<LanguageItemButtonCtrl>() || (word && word->text() == LANGUAGE_NAME);
}

/// A text of the game's own that stands as its English original while another language is chosen: a label that
/// missed its translation, such as one drawn before the game's words were loaded.
bool IsLeftInEnglish(const std::string& text) {
    const LocalizationController* words = LocalizationController::instance.Get();
    return words && words->GetCurrentLanguageIndex() != 0 && !text.empty() && words->GetLocalizedWord(text) != text;
}

/// The control that an object is part of, such as a button or a tab; a list that scrolls it is none.
const PointerHandler* ControlOf(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const auto* handler = at->Get<PointerHandler>(); handler && !at->Get<ScrollView>()) return handler;
    }
    return nullptr;
}

/// Whether the label is the caption of a button or a tab, or a header: a text in the face of titles on no control.
std::optional<CaptionKind> CaptionKindOf(const Label& label) {
    const GameObject& object = label.Object();
    const GameObject* window = LayerOf(object);
    if (IsLanguageName(object)) return std::nullopt;
    if (const PointerHandler* control = ControlOf(object)) {
        const auto* button = control->Object().Get<DefaultButtonCtrl>();
        const auto* tab = control->Object().Get<TabItemButtonCtrl>();
        if ((button && button->Text == &label) || (tab && tab->Text == &label)) {
            return CaptionKind{window, true, {}, 0, {}};
        }
        return std::nullopt;
    }
    if (label.style.face != Typeface::TITLE && label.style.face != Typeface::TITLE_REGULAR) return std::nullopt;
    return CaptionKind{window, false, label.style.face, label.style.size, label.color};
}

/// The circles of a sprite's art, such as a button's rivets, in the art's units from its top left.
const std::vector<std::pair<Vec2, float>>& CirclesOf(const Sprite& sprite) {
    static std::unordered_map<std::string, std::vector<std::pair<Vec2, float>>> known;
    auto [entry, isNew] = known.try_emplace(sprite.Name());
    if (!isNew) return entry->second;
    static const std::regex CIRCLE(R"re(<circle cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)")re");
    const std::string& svg = sprite.Svg();
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), CIRCLE); match != std::sregex_iterator(); ++match) {
        entry->second.emplace_back(Vec2{std::stof((*match)[1]), std::stof((*match)[2])}, std::stof((*match)[3]));
    }
    return entry->second;
}

/// The round studs in the corners of a sliced plate, such as a button's rivets, where they are drawn, in canvas space.
/// Its corners are drawn at one scale, the art's border to the corner's side.
std::vector<Rect> StudsOnScreen(const Image& image) {
    std::vector<Rect> studs;
    if (image.mode != Image::Mode::SLICED || !image.sprite || !image.sprite->IsVector()) return studs;
    const Rect rect = image.Object().LocalRect();
    const Vec2 size = image.sprite->Bounds().Size();
    const float corner = std::min({image.border * image.borderScale, rect.Size().x / 2, rect.Size().y / 2});
    const float scale = corner / image.border;
    for (const auto& [centre, radius] : CirclesOf(*image.sprite)) {
        const Vec2 fromEdge{std::min(centre.x, size.x - centre.x), std::min(centre.y, size.y - centre.y)};
        if (std::max(fromEdge.x, fromEdge.y) >= image.border) continue;
        const float x =
            centre.x < size.x / 2 ? rect.min.x + centre.x * scale : rect.max.x - (size.x - centre.x) * scale;
        const float y =
            centre.y < size.y / 2 ? rect.max.y - centre.y * scale : rect.min.y + (size.y - centre.y) * scale;
        studs.push_back(image.Object().LocalToWorld().Apply(Rect::Around({x, y}, Vec2(2 * radius * scale))));
    }
    return studs;
}

Sighting SightText(const Label& label, const Surroundings& around) {
    const GameObject& object = label.Object();
    const TextLayout& layout = label.Layout();
    const Affine toCanvas = object.LocalToWorld();
    // The outline is drawn around the glyphs, and a person sees it touch what lies beside it as the glyphs would.
    const float outline = label.style.outline * layout.FontSize();
    const Rect ink =
        toCanvas.Apply(layout.Bounds(object.LocalRect()).Grown({outline, outline - layout.FontSize() * LEADING}));
    const bool isTurned = std::abs(toCanvas.x.y) > 0.01f;

    Sighting text{&object, ink.Intersection(around.view), Kind::TEXT, !around.floats && !isTurned};
    text.box = around.box;
    text.fontSize = layout.FontSize();
    // A player's own text, such as a long nickname, may shrink and be cut to fit: it is not a caption of the game's.
    const bool isPlayers = object.Get<PlayersText>() || object.GetInParent<TextField>();
    if (const auto* control = object.GetInParent<PointerHandler>();
        control && control->Object().Parent() && !isPlayers) {
        text.rowOfControls = control->Object().Parent();
        text.shrunk = layout.FontSize() / label.style.size;
    }
    if (!isPlayers) text.captionKind = CaptionKindOf(label);
    if (layout.IsCut() && !isPlayers) text.faults.push_back(fmt::format("\"{}\" is cut", label.Text()));
    if (layout.IsSplit() && !isPlayers) {
        text.faults.push_back(fmt::format("\"{}\" breaks a word across lines", label.Text()));
    }
    if (!isPlayers && !IsLanguageName(object) && IsLeftInEnglish(label.Text())) {
        text.faults.push_back(fmt::format("\"{}\" is shown in English", label.Text()));
    }
    if (LeavesScreen(ink, around)) text.faults.push_back(fmt::format("\"{}\" leaves the screen", label.Text()));
    SightCutInList(ink, label, around, text);
    if (around.box && text.takesRoom && !isPlayers) {
        const Rect box = around.box->WorldRect();
        const float margin = Margin(ink, box);
        if (box.Contains(ink.Center()) && margin < CLEARANCE - 0.05f) {
            text.faults.push_back(fmt::format("\"{}\" {} the edge of {}", label.Text(),
                                              margin < -TOLERANCE ? "runs over" : fmt::format("is {:.1f} from", margin),
                                              PathOf(*around.box)));
        }
        // The plate's rivets are part of its edge.
        if (const Image* plate = around.box->Get<Image>(); plate && box.Contains(ink.Center())) {
            for (const Rect& stud : StudsOnScreen(*plate)) {
                if (const float gap = Gap(ink, stud); gap < CLEARANCE - 0.05f) {
                    text.faults.push_back(fmt::format("\"{}\" {} a rivet of {}", label.Text(),
                                                      gap < 0 ? "runs over" : fmt::format("is {:.1f} from", gap),
                                                      PathOf(*around.box)));
                    break;
                }
            }
        }
    }
    return text;
}

Sighting SightControl(const PointerHandler& handler, const Surroundings& around) {
    const GameObject& object = handler.Object();
    Sighting control{&object, object.WorldRect().Intersection(around.view), Kind::CONTROL};
    const Vec2 target = object.LocalToWorld().Apply(handler.HitRect()).Size();
    if (std::min(target.x, target.y) < Theme::TOUCH_TARGET - TOLERANCE) {
        control.faults.push_back(fmt::format("the touch target is only {:.0f} x {:.0f}", target.x, target.y));
    }
    if (LeavesScreen(object.WorldRect(), around)) control.faults.emplace_back("the control leaves the screen");
    return control;
}

/// An armature's figure on a canvas, such as a sentry in a menu.
std::optional<Sighting> SightFigure(const GameObject& object, const Surroundings& around) {
    auto* armature = const_cast<GameObject&>(object).Get<Armature>();
    if (!armature || !object.GetInParent<Canvas>()) return std::nullopt;
    const Rect figure = object.LocalToWorld().Apply(armature->LocalBounds()).Intersection(around.view);
    if (figure.IsEmpty()) return std::nullopt;
    return Sighting{&object, figure, Kind::FIGURE};
}

void Survey(const GameObject& object, Surroundings around, std::vector<Sighting>& sightings) {
    around.alpha *= object.alpha;
    around.floats |= object.ignoresPointer;
    if (!object.IsActiveSelf() || object.IsBeingDestroyed() || around.alpha < FAINTEST_SEEN) return;
    visits.emplace(&object, visits.size());

    if (object.Get<Blocker>()) {
        const Rect cover = object.WorldRect();
        std::erase_if(sightings, [&cover](const Sighting& below) { return cover.Overlaps(below.seen); });
    } else if (const auto* handler = object.Get<PointerHandler>(); handler && !around.floats) {
        sightings.push_back(SightControl(*handler, around));
        if (around.row && !object.Get<ScrollView>()) around.inItem = true;
    }
    if (const auto* bubble = object.Get<SpeechBubble>(); bubble && bubble->BoxImage) {
        const Rect box = bubble->BoxImage->Object().WorldRect();
        Sighting sighting{&object, box.Intersection(around.view), Kind::BUBBLE};
        // A bubble against the edge of the screen reads as cut off, as a text against the edge of its plate does.
        if (const float margin = Margin(box, WholeScreen()); margin < CLEARANCE - 0.05f) {
            sighting.faults.push_back(margin < -TOLERANCE
                                          ? "the bubble leaves the screen"
                                          : fmt::format("the bubble is {:.1f} from the edge of the screen", margin));
        }
        sightings.push_back(std::move(sighting));
    }
    if (auto figure = SightFigure(object, around)) sightings.push_back(std::move(*figure));
    if (const Label* label = object.Get<Label>(); label && !label->Text().empty()) {
        sightings.push_back(SightText(*label, around));
    }
    if (const Image* image = object.Get<Image>(); image && Draws(*image)) {
        const Rect rect = object.WorldRect();
        if (image->sprite && image->mode == Image::Mode::FIT && image->glow == 0 &&
            around.alpha * image->color.a >= FAINTEST_SEEN) {
            pictures.push_back({image, rect.Intersection(around.view), around.alpha * image->color.a});
        }
        if (std::min(rect.Size().x, rect.Size().y) <= ICON_SIDE && image->color.a >= FAINTEST_SEEN) {
            sightings.push_back({&object, rect.Intersection(around.view), Kind::ICON, !around.floats});
        }
        around.box = &object;
    }

    if (around.isClipped && !around.row && object.Parent()) {
        const Vec2 size = object.WorldRect().Size(), parent = object.Parent()->WorldRect().Size();
        if (size.x < parent.x - TOLERANCE || size.y < parent.y - TOLERANCE) around.row = &object;
    }
    if (object.clipsChildren) {
        around.view = around.view.Intersection(object.WorldRect());
        around.isClipped = true;
        around.row = nullptr;
        around.inItem = false;
    }
    for (const auto& child : object.Children()) Survey(*child, around, sightings);
}

std::string Quoted(const Sighting& sighting) {
    const Label* label = sighting.object->Get<Label>();
    return label ? fmt::format("\"{}\"", label->Text()) : PathOf(*sighting.object);
}

/// Whether the icon belongs to what the text stands on: drawn before the text's plate, which hides it there, or part of
/// something that holds the text, such as the groove and filler of a bar with its number.
bool IsBehind(const Sighting& icon, const Sighting& text) {
    if (text.box && visits[icon.object] < visits[text.box]) return true;
    const GameObject* bubble =
        text.object->GetInParent<SpeechBubble>() ? &text.object->GetInParent<SpeechBubble>()->Object() : nullptr;
    if (bubble && IsWithin(*icon.object, *bubble)) return true;
    if (visits[icon.object] > visits[text.object]) return false;
    for (const GameObject* at = icon.object; at && !IsWithin(*text.object, *at); at = at->Parent()) {
        if (at->WorldRect().Contains(text.seen.Center())) return true;
    }
    return false;
}

/// What is wrong between a sighting and one surveyed before it.
std::optional<std::string> Clash(const Sighting& one, const Sighting& other) {
    if (!one.takesRoom || !other.takesRoom) return std::nullopt;
    const float gap = Gap(one.seen, other.seen);
    const bool overlap = one.seen.Intersection(other.seen).Size().x > TOLERANCE &&
                         one.seen.Intersection(other.seen).Size().y > TOLERANCE;
    if (one.kind == Kind::TEXT && other.kind == Kind::TEXT) {
        if (overlap) return "the text overlaps " + PathOf(*other.object);
        if (gap < CLEARANCE - 0.05f)
            return fmt::format("the text is {:.1f} from {}", std::max(gap, 0.f), Quoted(other));
        return std::nullopt;
    }
    const Sighting& text = one.kind == Kind::TEXT ? one : other;
    const Sighting& icon = one.kind == Kind::TEXT ? other : one;
    if (text.kind != Kind::TEXT || icon.kind != Kind::ICON) return std::nullopt;
    if (IsWithin(*text.object, *icon.object) || IsWithin(*icon.object, *text.object)) return std::nullopt;
    if (icon.seen.Contains(text.seen.Center()) || LayerOf(*text.object) != LayerOf(*icon.object)) return std::nullopt;
    if (IsBehind(icon, text)) return std::nullopt;
    if (overlap) return fmt::format("{} lies over {}", PathOf(*icon.object), Quoted(text));
    if (gap < CLEARANCE - 0.05f) {
        return fmt::format("{} is {:.1f} from {}", Quoted(text), std::max(gap, 0.f), PathOf(*icon.object));
    }
    const Vec2 bar = icon.seen.Size();
    const float alongLine = std::min(text.seen.max.y, icon.seen.max.y) - std::max(text.seen.min.y, icon.seen.min.y);
    if (bar.x >= BAR_LENGTH * bar.y && alongLine >= text.seen.Size().y / 2 && gap < WORD_SPACE * text.fontSize) {
        return fmt::format("{} is {:.1f} from a bar on its line, less than a word space", Quoted(text), gap);
    }
    return std::nullopt;
}

/// The point of the sprite, in shares of it from its top left, that the image draws at a canvas point; nothing where
/// it draws none. It follows the way that Image lays its sprite out.
std::optional<Vec2> ArtAt(const Image& image, Vec2 point) {
    const Rect rect = image.Object().LocalRect();
    const Vec2 local = image.Object().LocalToWorld().Inverse().Apply(point);
    Vec2 at{(local.x - rect.min.x) / rect.Size().x, (rect.max.y - local.y) / rect.Size().y};
    Rect shares{{image.uvRect.min.x, 1 - image.uvRect.max.y}, {image.uvRect.max.x, 1 - image.uvRect.min.y}};
    const Vec2 stretch = rect.Size() / (image.sprite->Bounds().Size() * shares.Size());
    const float least = std::min(stretch.x, stretch.y), most = std::max(stretch.x, stretch.y);
    if (image.mode == Image::Mode::FIT) {
        const Vec2 drawn = stretch / least;
        at = (at - 0.5f) * drawn + 0.5f;
    } else if (image.mode == Image::Mode::COVER) {
        const Vec2 shown = stretch / most;
        shares =
            Rect::FromSize(shares.At((1.f - shown) * Vec2{image.focus.x, 1 - image.focus.y}), shares.Size() * shown);
    }
    if (!UNIT_RECT.Contains(at)) return std::nullopt;
    return shares.At(at);
}

/// Where a picture's sprite is drawn, in canvas space.
Rect ArtRect(const Image& image) {
    const Rect rect = image.Object().LocalRect();
    const Vec2 art = image.sprite->Bounds().Size() * image.uvRect.Size();
    const Vec2 stretch = rect.Size() / art;
    return image.Object().LocalToWorld().Apply(Rect::Around(rect.Center(), art * std::min(stretch.x, stretch.y)));
}

const Bitmap& OpacityOf(const Sprite& sprite) {
    auto [entry, isNew] = opacity.try_emplace(sprite.Name());
    if (isNew) entry->second = sprite.Rasterise(PICTURE_PROBE_WIDTH);
    return entry->second;
}

/// A picture whose paint lies under the glyphs of a text that does not stand on it, such as a coin of an offer's art
/// under its amount. The text's own plate, what that plate hides, and a picture that holds the whole text, such as a
/// ribbon or an emblem with its words, are where the text belongs.
std::optional<std::string> PaintedOver(const Sighting& text, const Picture& picture) {
    const GameObject& object = picture.image->Object();
    const Rect shared = text.seen.Intersection(picture.seen);
    if (shared.IsEmpty() || IsWithin(*text.object, object) || visits[&object] > visits[text.object]) {
        return std::nullopt;
    }
    if (LayerOf(*text.object) != LayerOf(object) || (text.box && visits[&object] < visits[text.box])) {
        return std::nullopt;
    }
    // A picture that fills most of the control that the text is on, such as a button's own picture, is its face.
    if (const auto* control = text.object->GetInParent<PointerHandler>();
        control && IsWithin(object, control->Object())) {
        const Vec2 face = control->Object().WorldRect().Size(), drawn = picture.seen.Size();
        if (drawn.x * drawn.y >= FACE_SHARE * face.x * face.y) return std::nullopt;
    }
    if (ArtRect(*picture.image).Grown(Vec2(TOLERANCE)).Contains(text.seen.min) &&
        ArtRect(*picture.image).Grown(Vec2(TOLERANCE)).Contains(text.seen.max)) {
        return std::nullopt;
    }
    const Bitmap& art = OpacityOf(*picture.image->sprite);
    const Vec2 pixels{static_cast<float>(art.Width()), static_cast<float>(art.Height())};
    int painted = 0;
    for (float y = shared.min.y + PROBE_STEP / 2; y < shared.max.y; y += PROBE_STEP) {
        for (float x = shared.min.x + PROBE_STEP / 2; x < shared.max.x; x += PROBE_STEP) {
            const auto at = ArtAt(*picture.image, {x, y});
            if (!at || art.Pixels().empty()) continue;
            const Vec2 pixel = *at * pixels;
            const Pixel& paint = art.At(std::clamp(static_cast<int>(pixel.x), 0, art.Width() - 1),
                                        std::clamp(static_cast<int>(pixel.y), 0, art.Height() - 1));
            painted += static_cast<float>(paint.a) / 255 * picture.alpha >= OPAQUE;
        }
    }
    if (painted <= PAINTED_POINTS_ALLOWED) return std::nullopt;
    return fmt::format("{} is painted under {}", PathOf(object), Quoted(text));
}

/// Captions of a row of controls, such as tabs, keep to about one size, so that none shrinks far below the others.
void CompareCaptions(std::vector<Sighting>& sightings) {
    std::unordered_map<const GameObject*, float> largest;
    for (const Sighting& text : sightings) {
        if (text.rowOfControls) largest[text.rowOfControls] = std::max(largest[text.rowOfControls], text.shrunk);
    }
    for (Sighting& text : sightings) {
        if (!text.rowOfControls || text.shrunk >= SHRUNK_BESIDE * largest[text.rowOfControls]) continue;
        text.faults.push_back(fmt::format("{} is shrunk to {:.0f}% of the size of its neighbours'", Quoted(text),
                                          100 * text.shrunk / largest[text.rowOfControls]));
    }
}

bool IsLowerLetter(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    return within(U'a', U'z') || (within(U'ß', U'ÿ') && letter != U'÷') || within(U'а', U'я') || within(U'ѐ', U'џ') ||
           letter == U'œ';
}

enum class Casing { NONE, CAPITALS, MIXED };

/// A text is in capitals when its words of two letters or more are, and not when one of them ends in a small letter. A
/// word of one letter, such as the "x" of "x3", or a short form that ends in a capital, such as "JcJ", says nothing.
Casing CasingOf(const std::string& text) {
    const std::u32string letters = DecodeUtf8(text), lowered = DecodeUtf8(Utils::ToLower(text));
    if (letters.size() != lowered.size()) return Casing::NONE;
    Casing casing = Casing::NONE;
    size_t length = 0;
    bool hasSmall = false, endsSmall = false;
    for (size_t i = 0; i <= letters.size(); ++i) {
        const bool isSmall = i < letters.size() && IsLowerLetter(letters[i]);
        if (isSmall || (i < letters.size() && letters[i] != lowered[i])) {
            ++length;
            hasSmall |= isSmall;
            endsSmall = isSmall;
            continue;
        }
        if (length >= 2 && endsSmall) return Casing::MIXED;
        if (length >= 2 && !hasSmall) casing = Casing::CAPITALS;
        length = 0;
        hasSmall = false;
    }
    return casing;
}

/// The captions of a window's buttons, and its headers of one lettering, are all in capitals or none of them is. Where
/// they differ, those of the casing that fewer of them have are at fault, and on a tie both sides are; each names the
/// nearest of the others.
void CompareCasing(std::vector<Sighting>& sightings) {
    std::vector<std::pair<Sighting*, Casing>> captions;
    for (Sighting& text : sightings) {
        if (!text.captionKind) continue;
        const Casing casing = CasingOf(text.object->Get<Label>()->Text());
        if (casing != Casing::NONE) captions.emplace_back(&text, casing);
    }
    for (auto& [text, casing] : captions) {
        const Sighting* unlike = nullptr;
        int same = 0, other = 0;
        for (const auto& [peer, peerCasing] : captions) {
            if (peer->captionKind != text->captionKind) continue;
            if (peerCasing == casing) {
                ++same;
            } else {
                ++other;
                if (!unlike || Gap(peer->seen, text->seen) < Gap(unlike->seen, text->seen)) unlike = peer;
            }
        }
        if (!unlike || same > other) continue;
        text->faults.push_back(fmt::format("{} is {}in capitals, unlike {}", Quoted(*text),
                                           casing == Casing::CAPITALS ? "" : "not ", Quoted(*unlike)));
    }
}

/// A bubble may point at anything, but covers nothing that is read or tapped but its own words. It may lie over a
/// list, which reaches behind what is around it, as long as it leaves the list's rows alone.
std::optional<std::string> Covers(const Sighting& bubble, const Sighting& other) {
    if (other.kind == Kind::BUBBLE || other.kind == Kind::ICON || IsWithin(*other.object, *bubble.object) ||
        other.object->Get<ScrollView>()) {
        return std::nullopt;
    }
    if (other.kind == Kind::TEXT && !other.takesRoom) return std::nullopt;
    const Vec2 shared = bubble.seen.Intersection(other.seen).Size();
    if (shared.x <= TOLERANCE || shared.y <= TOLERANCE) return std::nullopt;
    return "the bubble covers " + (other.kind == Kind::TEXT ? Quoted(other) : PathOf(*other.object));
}

}  // namespace

std::vector<std::string> AuditLayout() {
    std::vector<Sighting> sightings;
    visits.clear();
    pictures.clear();
    for (const Canvas* canvas : Canvas::All()) Survey(canvas->Object(), {WholeScreen()}, sightings);

    CompareCaptions(sightings);
    CompareCasing(sightings);
    std::vector<std::string> faults;
    for (auto one = sightings.begin(); one != sightings.end(); ++one) {
        for (auto earlier = sightings.begin(); earlier != one; ++earlier) {
            if (auto clash = Clash(*one, *earlier)) one->faults.push_back(std::move(*clash));
        }
        if (one->kind == Kind::TEXT && one->takesRoom) {
            for (const Picture& picture : pictures) {
                if (auto painted = PaintedOver(*one, picture)) one->faults.push_back(std::move(*painted));
            }
        }
        if (one->kind == Kind::BUBBLE) {
            for (const Sighting& other : sightings) {
                if (auto covered = Covers(*one, other)) one->faults.push_back(std::move(*covered));
            }
        }
        for (const std::string& fault : one->faults) faults.push_back(PathOf(*one->object) + ": " + fault);
    }
    return faults;
}

std::vector<std::string> AuditPainting(Driver& driver) {
    Camera* camera = Camera::main.Get();
    if (!camera) return {};
    const Color background = camera->background;
    camera->background = UNPAINTED;
    const Bitmap screen = driver.Game().Screenshot();
    camera->background = background;

    const Pixel unpainted{255, 0, 255, 255};
    const PixelSize size = screen.Size();
    int count = 0, top = size.y, bottom = -1;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (screen.At(x, y) != unpainted) continue;
            ++count;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (count <= UNPAINTED_ALLOWED * static_cast<float>(size.x * size.y)) return {};
    return {fmt::format("{:.1f}% of the screen is left unpainted, between rows {} and {}",
                        100.f * static_cast<float>(count) / static_cast<float>(size.x * size.y), top, bottom)};
}

}  // namespace tarnholt
