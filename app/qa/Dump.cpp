/*
 * Takes a snapshot of the running game as one JSON object: clock, saved values, class state, what
 * is on screen, sounds, log and ads. Build gathers everything; Peek returns that as it is, while
 * Take also empties the collected log and the recorded sounds, so that the next dump starts with
 * what happened since. Class state comes in two passes, first the registered class-wide fields,
 * then what each component writes of itself through JsonStateWriter. The screen part comes from
 * Visit, which walks the object tree from the roots and uses the seen sets to list a name once per
 * dump.
 */
#include "app/qa/Dump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/Animator.h"
#include "platform/ClassField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/StateWriter.h"
#include "platform/World.h"
#include "platform/ads/RewardedVideoServiceBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace swapline::qa {

namespace {

// A 32-bit float as the double of its shortest decimal form, so that 0.1f reads "0.1" in the JSON
// and compares equal to the 0.1 a tester writes.
double Decimal(float value) {
    // Infinity and NaN have no decimal digits to shorten and pass through; the JSON text shows
    // them as null.
    if (!std::isfinite(value)) return value;
    char text[32];
    // One byte is held back for the terminating zero, which to_chars does not write and strtod
    // needs.
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Rounds away the noise of summed frame times: 0.016666667 becomes 0.016667.
double Microseconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

Json ToJson(const eng::FieldValue& value) {
    struct Visitor {
        Json operator()(bool v) const { return v; }
        Json operator()(int v) const { return v; }
        Json operator()(float v) const { return Decimal(v); }
        Json operator()(const std::string& v) const { return v; }
        Json operator()(const std::vector<int>& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

// Puts what a component writes of itself under its class's name in the dump's state. The class's
// entry is made at the first value, so a component that writes nothing adds nothing. Looked up at
// each value: the ordered JSON object is a vector, so a reference into it would not survive a
// new class.
class JsonStateWriter final : public eng::StateWriter {
public:
    JsonStateWriter(Json& state, std::string_view owner) : state_(state), owner_(owner) {}

    void Field(std::string_view name, bool value) override { Put(name, value); }
    void Field(std::string_view name, int value) override { Put(name, value); }
    void Field(std::string_view name, float value) override { Put(name, Decimal(value)); }
    void NullField(std::string_view name) override { Put(name, Json()); }

    // Items are collected aside and reach the state only at EndList, so lists cannot be nested. A
    // list without items still shows up, as an empty array.
    void BeginList(std::string_view name) override {
        listName_ = name;
        list_ = Json::array();
    }
    void Item(bool value) override { list_.push_back(value); }
    void Item(int value) override { list_.push_back(value); }
    void Item(float value) override { list_.push_back(Decimal(value)); }
    void NullItem() override { list_.push_back(Json()); }
    void EndList() override { Put(listName_, std::move(list_)); }

private:
    // A later value under the same class and name replaces the earlier one: of several components
    // of one class, the last in scene order is the one seen.
    void Put(std::string_view name, Json value) { state_[owner_][std::string(name)] = std::move(value); }

    Json& state_;
    std::string owner_;
    std::string listName_;
    Json list_;
};

}  // namespace

Dump::Dump(GameSession& session) : session_(session) {}

Json Dump::Peek() { return Build(); }

// The log lines are copied into the JSON by Build, so clearing them afterwards loses nothing.
Json Dump::Take() {
    Json json = Build();
    log_.clear();
    if (eng::RecordingAudioOutput* recording = session_.Recording()) recording->Drain();
    return json;
}

std::string Dump::TakeLine() { return ToLine(Take()); }

std::string Dump::ToLine(const Json& json) {
    // The indent of -1 puts everything on one line, and line breaks inside strings are escaped.
    // Text beyond ASCII stays as it is; bytes that are not valid UTF-8 become the replacement
    // character, where the default handling would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Dump::Visit(const eng::Object& object, bool drawn, bool inPair, Walk& out) {
    if (!object.ActiveSelf()) return;  // nothing below a hidden object is shown
    // A canvas that is switched off ends drawing for all below it but not the walk: runners,
    // animated objects and the pair's parts are listed even when not drawn.
    if (auto* canvas = object.Get<eng::Canvas>(); canvas && !canvas->DrawEnabled) drawn = false;

    const std::string_view name = object.Name();
    // Handed down to the children, so everything below the pair counts as part of it.
    inPair = inPair || name == "Pair";
    const bool isUi = drawn && object.Get<eng::UiRect>() != nullptr;
    auto* animator = object.Get<eng::Animator>();
    if (!name.empty()) {
        auto* shape = object.Get<eng::Shape>();
        const bool listed = isUi || animator || (shape && shape->Kind == eng::ShapeKind::Runner) ||
                            (inPair && name.front() != '_');
        // The name is marked as seen only if the object qualifies; an unlisted object does not use
        // up the name for a later one. The texts and animations below follow the same rule with
        // sets of their own.
        if (listed && seenShown_.insert(name).second) out.Shown->push_back(name);
        if (drawn)
            if (auto* text = object.Get<eng::Text>(); text && seenTexts_.insert(name).second)
                (*out.Texts)[name] = text->Content;
        if (animator && !animator->CurrentState().empty() && seenAnims_.insert(name).second)
            (*out.Anims)[name] = animator->CurrentState();
    }
    if (isUi)
        if (auto* button = object.Get<eng::Button>()) {
            const eng::Binding* binding = button->MainBinding();
            // Buttons are not filtered by name: two with the same name both appear, as does one
            // without a name.
            out.Buttons->push_back(Json{{"name", name},
                                        {"binding", binding ? binding->Name : std::string()},
                                        {"argument", binding ? binding->Arg : std::string()},
                                        {"interactable", button->Interactable && button->Enabled()}});
        }

    for (const eng::Object* child : object.Children()) Visit(*child, drawn, inPair, out);
}

Json Dump::Build() {
    eng::Application& app = session_.App();
    const eng::TimeState& time = app.Timing();
    // Draining empties the shared log, so the lines are kept in log_; after a Peek they are still
    // there for the next dump.
    for (std::string& line : eng::Log::Drain()) log_.push_back(std::move(line));

    Json json = Json::object();
    json["frame"] = time.Frame;
    json["time"] = Microseconds(time.Game);
    json["realTime"] = Microseconds(time.Real);
    json["timeScale"] = Decimal(time.Scale);
    json["scene"] = app.SceneName();
    json["clock"] = eng::FormatStamp(app.GetClock().Now());

    // Each part is built on its own and moved in: the JSON's ordered object is a vector, so a
    // reference into it would not survive the next key.
    Json prefs = Json::object();
    for (const PrefsStore::Entry& entry : session_.Store().All()) {
        if (entry.Kind == PrefKind::Int)
            prefs[entry.Name] = entry.IntValue;
        else
            prefs[entry.Name] = entry.TextValue;
    }
    json["prefs"] = std::move(prefs);

    // Classes of the scene by name; each with its fields in the order they were declared.
    std::set<std::string_view> classes;
    // The set drops repeats and sorts by name, so the order here does not depend on the order of
    // the scene. Classes without a component in the scene are left out, even if they have
    // registered fields.
    for (const eng::Component* component : app.GetWorld().ComponentsInOrder())
        classes.insert(component->ClassName());
    Json state = Json::object();
    for (std::string_view owner : classes) {
        Json fields = Json::object();
        for (const eng::FieldInfo& field : eng::ClassFields::All())
            if (field.Owner == owner) fields[std::string(field.Name)] = ToJson(field.Read());
        if (!fields.empty()) state[std::string(owner)] = std::move(fields);
    }
    // Then each component's own fields, in scene order.
    for (const eng::Component* component : app.GetWorld().ComponentsInOrder()) {
        // Adds to the entry the first pass made for the class, or starts one at the end when the
        // class has no registered fields.
        JsonStateWriter writer(state, component->ClassName());
        component->WriteState(writer);
    }
    json["state"] = std::move(state);

    Json texts = Json::object(), shown = Json::array(), buttons = Json::array(), anims = Json::object();
    // Names are unique within one dump only; without clearing, a second dump would miss all that
    // the first had shown.
    seenTexts_.clear();
    seenShown_.clear();
    seenAnims_.clear();
    // The walk holds pointers to these four locals, which are moved into the result only after the
    // last root is done.
    Walk walk{&texts, &shown, &buttons, &anims};
    for (const eng::Object* root : app.GetWorld().Roots()) Visit(*root, true, false, walk);
    json["texts"] = std::move(texts);
    json["shown"] = std::move(shown);
    json["buttons"] = std::move(buttons);
    json["anims"] = std::move(anims);

    Json audio = Json::array();
    if (eng::RecordingAudioOutput* recording = session_.Recording())
        for (const eng::AudioEvent& event : recording->Events())
            audio.push_back(Json{{"source", event.Source},
                                 {"event", event.Event},
                                 {"clip", event.Clip},
                                 {"volume", Decimal(event.Volume)}});
    json["audio"] = std::move(audio);
    json["log"] = log_;
    json["objects"] = app.GetWorld().LiveObjectCount();
    // The cast gives null both when there is no service and when it is of another kind; either way
    // the key is present, with null.
    if (const auto* ads = dynamic_cast<const eng::RewardedVideoServiceBase*>(app.Ads())) {
        const eng::RewardedVideoStatus status = ads->Status();
        json["ads"] = Json{{"initialized", status.Initialized},
                           {"readyAd", status.ReadyAd},
                           {"videoOnScreen", status.VideoOnScreen},
                           {"requests", status.Requests},
                           {"shows", status.Shows}};
    } else {
        json["ads"] = nullptr;
    }
    return json;
}

}  // namespace swapline::qa
