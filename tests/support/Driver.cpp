/*
 * Turns one line of text into one call on the running game and one JSON object in answer. The
 * first word chooses the command, and each branch reads its own arguments from the same stream,
 * left to right, while members are written straight into the answer. Helpers report trouble by
 * throwing, and `answer()` turns any standard exception into `ok: false` with its message. Nothing
 * is kept here between lines: what a command leaves behind lives in the `Game`.
 */
#include "support/Driver.h"

#include "level/dialogs/OverTimeLayer.h"
#include "level/scene/GameScene.h"
#include "support/BonusPlayer.h"
#include "support/LevelPlayer.h"
#include "tutorial/NewGuideLayer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sstream>

namespace zelvit::test {
namespace {

/// One line being carried out: its arguments, and the members of its answer.
class Command {
public:
    // Places beyond the third are cut off, not rounded: 0.12378 is written as 0.123.
    Command(Game& game, const std::string& line) : game_(game), words_(line) { json_.SetMaxDecimalPlaces(3); }

    // Success is written first and withdrawn if the command throws. An empty line ends in the
    // error "a word is missing", since the command's name is itself read as a word.
    std::string answer()
    {
        json_.StartObject();
        try {
            member("ok", true);
            carryOut(word());
        } catch (const std::exception& error) {
            // A command may fail halfway through an array or object. Clearing the buffer drops the
            // text written so far, and resetting the writer drops its nesting, so that the error
            // starts a new root object.
            buffer_.Clear();
            json_.Reset(buffer_);
            json_.StartObject();
            member("ok", false);
            // The conversion matters: a bare char pointer would choose the `bool` overload of
            // `value`, and the message would come out as `true`.
            member("error", std::string(error.what()));
        }
        json_.EndObject();
        return buffer_.GetString();
    }

private:
    void carryOut(const std::string& name)
    {
        // These four work without a running application: `get` reads the save file, `events` and
        // `skip` ask only the recorder and the platform, and `restart` starts a new run.
        if (!game_.isRunning() && name != "get" && name != "events" && name != "skip" && name != "restart")
            throw std::runtime_error("the application has ended");

        if (name == "wait") {
            game_.wait(number());
        } else if (name == "skip") {
            game_.skip(number());
        } else if (name == "tap") {
            game_.tap(point());
        } else if (name == "drag") {
            // Each point is read in a statement of its own, because the order in which function
            // arguments are evaluated is not fixed. "drag 10 20 30 40 0.5" goes from (10, 20) to
            // (30, 40) in half a second.
            const Vec2 from = point();
            const Vec2 to = point();
            game_.drag(from, to, number());
        } else if (name == "press") {
            game_.press(point());
        } else if (name == "move") {
            game_.move(point());
        } else if (name == "release") {
            game_.release(point());
        } else if (name == "wheel") {
            const Vec2 at = point();
            // This goes to the director directly, without the frame that the gestures of `Game`
            // run afterwards.
            director().wheel(at, static_cast<float>(number()));
        } else if (name == "back") {
            game_.back();
        } else if (name == "background") {
            game_.background();
        } else if (name == "foreground") {
            game_.foreground();
        } else if (name == "kill") {
            game_.kill();
        } else if (name == "restart") {
            game_.restart();
        } else if (name == "host") {
            game_.host(rest());
        } else if (name == "get") {
            // Indexing the returned map adds a missing key with the value 0, so an unknown key
            // answers 0 and is no error.
            member("value", game_.savedValues()[word()]);
        } else if (name == "state") {
            state();
        } else if (name == "nodes") {
            nodes();
        } else if (name == "events") {
            events();
        } else if (name == "shot") {
            member("drawCalls", game_.shot(rest()));
        } else if (name == "play") {
            play(number());
        } else if (name == "autoplay") {
            autoplay();
        } else {
            throw std::runtime_error("unknown command: " + name);
        }
    }

    /// Of all that is on sale, the player buys only a machine that the kitchen lacks.
    static bool isMachine(int item, int /*price*/)
    {
        return item == GROUP_WAFFLE_MACHINE || item == GROUP_FRIES_MACHINE;
    }

    void play(double seconds)
    {
        // The limit counts frames, not the wall clock, so time passed over by `skip` does not use
        // it up. After 120 frames, "play 5" aims for second 7, which is frame 420.
        const double end = game_.secondsPlayed() + seconds;
        const auto isDone = [&] { return game_.secondsPlayed() >= end || game_.find<OverTimeLayer>(); };
        if (!BonusPlayer::isBonusGameRunning()) {
            LevelPlayer(game_, {.buys = isMachine}).playUntil(isDone);
            return;
        }
        // `isDone` is asked between guests only, so waiting for a guest and serving it may run
        // past the limit. Asking it first avoids waiting for another guest once time is up.
        for (BonusPlayer player(game_); !isDone() && player.waitForNextGuest();)
            player.serve();
    }

    void autoplay()
    {
        if (BonusPlayer::isBonusGameRunning()) {
            BonusPlayer(game_).play();
            member("money", gameData().levelMoney);
            return;
        }
        const LevelPlayer::Outcome outcome = LevelPlayer(game_, {.buys = isMachine}).play();
        member("won", outcome.won);
        member("stars", outcome.stars);
        member("money", outcome.money);
    }

    void state()
    {
        gameData().visitFields([this](std::string_view name, GameData::FieldValue field) {
            // The generic lambda is compiled for every alternative of the variant, so each type of
            // field needs a fitting overload of `value` below.
            std::visit([&](auto value) { member(name, value); }, field);
        });
        member("gTime", GameScene::gTime);
        member("gIsGuideing", GameScene::gIsGuideing);
        member("guideState", NewGuideLayer::state);
    }

    void nodes()
    {
        // The order is the drawing order of `Game::nodes()`, so a later entry lies above an
        // earlier one. `x` and `y` are the middle of the box, not a corner, and can be given to
        // `tap` as they are.
        json_.Key("nodes");
        json_.StartArray();
        for (const Node* node : game_.nodes()) {
            const auto* label = dynamic_cast<const Label*>(node);
            const Rect box = node->worldBox();
            json_.StartObject();
            member("class", classNameOf(*node));
            member("tag", node->tag());
            member("frame", frameOf(node));
            member("text", label ? label->text() : std::string());
            member("x", box.centre().x);
            member("y", box.centre().y);
            member("w", box.size.width);
            member("h", box.size.height);
            member("opacity", node->displayedOpacity());
            member("button", isButton(node));
            json_.EndObject();
        }
        json_.EndArray();
    }

    /// A button goes by the picture that it shows.
    static std::string frameOf(const Node* node)
    {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node))
            return sprite->frameName();
        if (const auto* timer = dynamic_cast<const ProgressTimer*>(node))
            return timer->frame().name;
        if (const auto* item = dynamic_cast<const SpriteItem*>(node))
            return frameOf(item->normalImage());
        // A toggle is followed to its selected item and from there to that item's picture. A null
        // on the way fails every cast and ends as an empty name.
        if (const auto* toggle = dynamic_cast<const Toggle*>(node))
            return frameOf(toggle->selectedItem());
        return {};
    }

    void events()
    {
        // Taking the events also empties the record, so a second `events` straight after reports
        // nothing.
        const Game::Events happened = game_.takeEvents();
        member("sounds", happened.sounds);
        member("host", happened.host);
        member("boxes", happened.boxes);
        member("missing", happened.missing);
    }

    std::string word()
    {
        std::string text;
        if (!(words_ >> text))
            throw std::runtime_error("a word is missing");
        return text;
    }

    std::string rest()
    {
        std::string text;
        // Spaces inside the text are kept, which JSON and file names need. With nothing left the
        // result is empty; unlike `word()` and `number()`, this does not throw.
        std::getline(words_ >> std::ws, text);
        return text;
    }

    double number()
    {
        double value = 0;
        // Only what the command asks for is read. Further words are ignored: "wait 1 2" waits one
        // second.
        if (!(words_ >> value))
            throw std::runtime_error("a number is missing");
        return value;
    }

    // Braces fix the order of evaluation, so x is read before y.
    Vec2 point() { return {number(), number()}; }

    template <class T>
    void member(std::string_view name, const T& content)
    {
        // The length is passed along because a string view need not end in a null character.
        json_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
        value(content);
    }

    void value(bool flag) { json_.Bool(flag); }
    void value(int integer) { json_.Int(integer); }
    void value(long long integer) { json_.Int64(integer); }
    void value(float real) { json_.Double(real); }
    void value(const std::string& text) { json_.String(text.c_str()); }
    void value(const std::vector<std::string>& texts)
    {
        json_.StartArray();
        for (const std::string& text : texts)
            value(text);
        json_.EndArray();
    }

    Game& game_;
    std::istringstream words_;
    // The buffer must be declared before the writer, which is built on it.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
};

} // namespace

std::string drive(Game& game, const std::string& line)
{
    return Command(game, line).answer();
}

} // namespace zelvit::test
