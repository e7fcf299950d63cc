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
#include "platform/World.h"
#include "platform/ads/RewardedVideoServiceBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"

namespace swapline::qa {

namespace {

// A 32-bit float as the double of its shortest decimal form, so that 0.1f reads "0.1" in the JSON
// and compares equal to the 0.1 a tester writes.
double Decimal(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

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

template <size_t N>
Json Ints(const std::array<int, N>& values) {
    return Json(std::vector<int>(values.begin(), values.end()));
}

// Whether each object of the list is shown: icons made from a template share its name, so the
// shown list cannot count them.
Json ShownFlags(const std::vector<eng::Object*>& objects) {
    Json flags = Json::array();
    for (const eng::Object* object : objects) flags.push_back(object && object->ActiveSelf());
    return flags;
}

// The single run's fields that are the components' own rather than class-wide, but that a tester
// checks: the gauge's step, highest ratio and drawn fill, the extra-heart and shield icons made at
// start and which of them show, the opacity of the score colour bar's segments, the fight's
// energy, its fires in flight and whether its end may still be detected, and the reward layout of
// the fight bar while it stands.
void AddRunFields(const eng::World& world, Json& state) {
    for (const eng::Component* component : world.ComponentsInOrder()) {
        if (const auto* gauge = dynamic_cast<const Activations*>(component)) {
            Json& fields = state["Activations"];
            fields["FillStep"] = Decimal(gauge->FillStep);
            fields["ScoreRatio_Max"] = gauge->ScoreRatio_Max;
            fields["SpeedSlider"] =
                gauge->SpeedSlider ? Json(Decimal(gauge->SpeedSlider->FillAmount())) : Json();
            fields["ExtraHearts"] = ShownFlags(gauge->ExtraHearts);
            fields["Shields"] = ShownFlags(gauge->Shields);
            Json bar = Json::array();
            for (const std::vector<eng::Image*>* segment :
                 {&gauge->PurpleBar, &gauge->GreenBar, &gauge->BlackBar, &gauge->OrangeBar})
                bar.push_back(!segment->empty() && segment->front() ? Json(Decimal(segment->front()->Tint.a))
                                                                    : Json());
            fields["ScoreColorBar"] = std::move(bar);
        } else if (const auto* fight = dynamic_cast<const OrangeFight*>(component)) {
            Json& fields = state["OrangeFight"];
            fields["EnergyStep"] = Decimal(fight->EnergyStep);
            fields["Once"] = fight->Once;
            Json fills = Json::array(), flying = Json::array();
            for (int end = 0; end < 2; ++end) {
                const eng::Image* bar = fight->EnergyBar[static_cast<size_t>(end)];
                fills.push_back(bar ? Json(Decimal(bar->FillAmount())) : Json());
                flying.push_back(fight->FireInFlight(end));
            }
            fields["EnergyBar"] = std::move(fills);
            fields["Fires"] = std::move(flying);
        } else if (const auto* rewards = dynamic_cast<const OrangeRewards*>(component)) {
            Json& fields = state["OrangeRewards"];
            fields["RewardIndexes"] = Ints(rewards->RewardIndexes);
            fields["RewardNumberText"] = Ints(rewards->RewardNumberText);
            fields["shuffled_indexes"] = Ints(rewards->shuffled_indexes);
        }
    }
}

}  // namespace

Dump::Dump(GameSession& session) : session_(session) {}

Json Dump::Peek() { return Build(); }

Json Dump::Take() {
    Json json = Build();
    log_.clear();
    if (eng::RecordingAudioOutput* recording = session_.Recording()) recording->Drain();
    return json;
}

std::string Dump::TakeLine() { return ToLine(Take()); }

std::string Dump::ToLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Dump::Visit(const eng::Object& object, bool drawn, bool inPair, Walk& out) {
    if (!object.ActiveSelf()) return;  // nothing below a hidden object is shown
    if (auto* canvas = object.Get<eng::Canvas>(); canvas && !canvas->DrawEnabled) drawn = false;

    const std::string_view name = object.Name();
    inPair = inPair || name == "Pair";
    const bool isUi = drawn && object.Get<eng::UiRect>() != nullptr;
    auto* animator = object.Get<eng::Animator>();
    if (!name.empty()) {
        auto* shape = object.Get<eng::Shape>();
        const bool listed = isUi || animator || (shape && shape->Kind == eng::ShapeKind::Runner) ||
                            (inPair && name.front() != '_');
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
    for (const eng::Component* component : app.GetWorld().ComponentsInOrder())
        classes.insert(component->ClassName());
    Json state = Json::object();
    for (std::string_view owner : classes) {
        Json fields = Json::object();
        for (const eng::FieldInfo& field : eng::ClassFields::All())
            if (field.Owner == owner) fields[std::string(field.Name)] = ToJson(field.Read());
        if (!fields.empty()) state[std::string(owner)] = std::move(fields);
    }
    AddRunFields(app.GetWorld(), state);
    json["state"] = std::move(state);

    Json texts = Json::object(), shown = Json::array(), buttons = Json::array(), anims = Json::object();
    seenTexts_.clear();
    seenShown_.clear();
    seenAnims_.clear();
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
