// libzelvit.so in a real JVM, under AppActivity.java.
#include "engine/base/Files.h"
#include "support/GameTest.h"

#include <fstream>
#include <regex>

namespace zelvit::test {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

// The game in this process prepares the save, the JVM plays on it, and the same game object then
// reads what the JVM left on disk.
class JavaHostTest : public GameTest {
protected:
    /// Runs the activity on a save past level 1, and answers all that was printed.
    std::string runActivity(const std::string& source)
    {
        // Quitting comes before the launch, so that this game no longer runs on the save folder
        // the JVM is given.
        start({.saved = {{StoreKey::stageProgress, 4}, {StoreKey::unlockedLevel, 2}}}).quit();
        const auto sourceFile = scratch.path() / "AppActivity.java";
        const auto outputFile = scratch.path() / "output";
        std::ofstream(sourceFile) << source;
        const auto command = formatText(
            "SDL_AUDIODRIVER=dummy '%s' -Xcheck:jni '%s' '%s' '%s' '%s' '%s' >'%s' 2>&1", ZELVIT_JAVA,
            sourceFile.string(), ZELVIT_JNI_LIBRARY, packageFolder().string(),
            game->saveFile().parent_path().string(), saveWhilePaused.string(), outputFile.string());
        const int status = std::system(command.c_str());

        const std::string output = readFile(outputFile).value();
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, HasSubstr("ended"));
        // With -Xcheck:jni a misuse can be printed as a mere warning while the exit status stays
        // 0, so the text is searched too.
        EXPECT_THAT(output, Not(ContainsRegex("WARNING.*(JNI|native method)|Exception|Error")));
        return output;
    }

    const std::string activity = readFile(ZELVIT_JAVA_ACTIVITY).value();
    const TempFolder scratch;
    // Declared after scratch, since members are initialised in order and this path is built from
    // it.
    const fs::path saveWhilePaused = scratch.path() / "paused.xml";
};

TEST_F(JavaHostTest, CommandsTravelBothWaysInOrderAndWhilePaused)
{
    const std::string output = runActivity(activity);
    EXPECT_THAT(output, HasSubstr("link 10000"));
    EXPECT_THAT(output, HasSubstr(R"(command {"cmd":"hideBanner"})"));
    EXPECT_EQ(game->saved(StoreKey::cash), 120 + 15 + 10);

    // The pack that was sent first is the doubled one.
    fs::copy_file(saveWhilePaused, game->saveFile(), fs::copy_options::overwrite_existing);
    // The copy made during the pause holds 135 and the final save 145, so the last 10 came after
    // it.
    EXPECT_EQ(game->saved(StoreKey::cash), 120 + 15);
}

TEST_F(JavaHostTest, MissingMethodsDoNoHarm)
{
    // The dot stops at a line end, so each match runs from "static void" to the end of that line
    // and leaves the lines below alone.
    const std::regex callbacks("static void (cppCallJava|openUrl|showErr).*");
    EXPECT_THAT(runActivity(std::regex_replace(activity, callbacks, "")), Not(HasSubstr("link 10000")));
    EXPECT_EQ(game->saved(StoreKey::cash), 120 + 15 + 10);
}

} // namespace
} // namespace zelvit::test
