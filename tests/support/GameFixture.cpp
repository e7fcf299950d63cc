/*
 * Runs one game session per test and turns what the driver and the engine report into gtest
 * results. SetUp starts a session through StartSession, which builds the driver and the dump on
 * top of it, so these two must go before the session does. The driving helpers reach the driver
 * through Found, so a session that never started ends the test with a recorded failure instead of
 * a null dereference. The reading helpers look at the world, the class-wide fields or the recorded
 * audio.
 */
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <variant>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace swapline::testing {

namespace {

::testing::AssertionResult Check(const qa::Result& result) {
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.Error;
}

// The kind must match exactly, with no conversion: an int field read as float records a failure
// and gives 0.0f. The failure is not fatal, so the test runs on with the empty value.
template <class T>
T FieldAs(const eng::FieldValue& value, std::string_view name) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    ADD_FAILURE() << "class-wide field " << name << " is of another kind";
    return T{};
}

}  // namespace

SessionConfig GameFixture::DefaultConfig() {
    SessionConfig config;
    config.Seed = 1;
    config.Now = eng::ParseStamp(DefaultNow);
    config.FirstScene.clear();
    // A scene built without a reference its components cannot do without stops the test.
    config.ChecksWiring = true;
    return config;
}

void GameFixture::SetUp() { StartSession(DefaultConfig()); }

void GameFixture::TearDown() {
    dump_.reset();
    driver_.reset();
    session_.reset();
}

void GameFixture::StartSession(SessionConfig config, int fps) {
    // SetUp has already started a session when a test calls this, so the old one is released
    // first, after the driver and dump that refer to it.
    dump_.reset();
    driver_.reset();
    session_.reset();
    // Lines of an earlier test must not show up in this one's log.
    eng::Log::Clear();
    std::string error;
    session_ = GameSession::Create(std::move(config), error);
    // On failure this returns from StartSession only, leaving driver and dump null. A test body
    // that called it runs on until its next use of the session or driver throws NotFound.
    ASSERT_NE(session_, nullptr) << error;
    driver_ = std::make_unique<qa::GameDriver>(*session_, fps);
    dump_ = std::make_unique<qa::Dump>(*session_);
}

GameSession& GameFixture::Session(std::source_location where) const {
    return Found(session_.get(), "no game session: it failed to start", where);
}

qa::GameDriver& GameFixture::Driver(std::source_location where) const {
    return Found(driver_.get(), "no game driver: the session failed to start", where);
}

void GameFixture::LoadScene(std::string_view name) { ASSERT_TRUE(Check(Driver().LoadScene(name))); }

::testing::AssertionResult GameFixture::Frames(int64_t count) { return Check(Driver().Frames(count)); }
::testing::AssertionResult GameFixture::Run(double seconds) { return Check(Driver().Run(seconds)); }
::testing::AssertionResult GameFixture::Tap() { return Check(Driver().Tap()); }
::testing::AssertionResult GameFixture::Tap(float x, float y) { return Check(Driver().Tap(x, y)); }
::testing::AssertionResult GameFixture::Press(std::string_view target, std::string_view arg) {
    return Check(Driver().Press(target, arg));
}
::testing::AssertionResult GameFixture::Hold(std::string_view target, std::string_view arg) {
    return Check(Driver().Hold(target, arg));
}
::testing::AssertionResult GameFixture::Release(std::string_view target) {
    return Check(Driver().Release(target));
}
::testing::AssertionResult GameFixture::Type(std::string_view target, std::string_view text) {
    return Check(Driver().Type(target, text));
}
::testing::AssertionResult GameFixture::SetField(std::string_view classDotField, std::string_view value) {
    return Check(Driver().SetField(classDotField, value));
}

eng::Object* GameFixture::Find(std::string_view name) const { return App().GetWorld().Find(name); }

// Passing the location on makes a missing session, like a missing object, point at the caller's
// line.
eng::Object& GameFixture::Named(std::string_view name, std::source_location where) const {
    return Found(App(where).GetWorld().FindIncludingHidden(name),
                 "no object named \"" + std::string(name) + "\"", where);
}

bool GameFixture::Shown(std::string_view name) const {
    eng::Object* object = Find(name);
    return object && eng::IsDrawn(*object);
}

std::string GameFixture::Text(std::string_view name) const {
    eng::Object* object = Find(name);
    // A missing or hidden object, one that is not drawn and one without a Text all end in the same
    // failure.
    auto* text = object && eng::IsDrawn(*object) ? object->Get<eng::Text>() : nullptr;
    if (!text) {
        ADD_FAILURE() << "no drawn text named \"" << name << "\"";
        return {};
    }
    return text->Content;
}

eng::FieldValue GameFixture::Field(std::string_view classDotField) const {
    const size_t dot = classDotField.find('.');
    // The first dot splits the name: "Shop.Price" has it at 4, giving "Shop" and "Price". A name
    // without a dot counts as unknown.
    const eng::FieldInfo* field =
        dot == std::string_view::npos
            ? nullptr
            : eng::ClassFields::Find(classDotField.substr(0, dot), classDotField.substr(dot + 1));
    if (!field) {
        ADD_FAILURE() << "no class-wide field " << classDotField;
        // This is an int, so after an unknown name FieldInt returns 0, while FieldText records a
        // second failure for the wrong kind.
        return 0;
    }
    return field->Read();
}

int GameFixture::FieldInt(std::string_view name) const { return FieldAs<int>(Field(name), name); }
float GameFixture::FieldFloat(std::string_view name) const { return FieldAs<float>(Field(name), name); }
bool GameFixture::FieldBool(std::string_view name) const { return FieldAs<bool>(Field(name), name); }
std::string GameFixture::FieldText(std::string_view name) const {
    return FieldAs<std::string>(Field(name), name);
}
std::vector<int> GameFixture::FieldInts(std::string_view name) const {
    return FieldAs<std::vector<int>>(Field(name), name);
}

std::vector<eng::AudioEvent> GameFixture::TakeAudio() {
    eng::RecordingAudioOutput* recording = Session().Recording();
    return recording ? recording->Drain() : std::vector<eng::AudioEvent>{};
}

// Reads the events without draining them, so repeated calls agree. Stop events do not count.
bool GameFixture::Played(std::string_view clip) const {
    eng::RecordingAudioOutput* recording = Session().Recording();
    if (!recording) return false;
    const auto& events = recording->Events();
    return std::any_of(events.begin(), events.end(), [&](const eng::AudioEvent& e) {
        return e.Clip == clip && (e.Event == "play" || e.Event == "once");
    });
}

qa::Json GameFixture::Dump() { return Found(dump_.get(), "no dump: the session failed to start").Take(); }

}  // namespace swapline::testing
