// The trials in which the monkey plays, with or without damaged input.
#include "support/soak/Trials.h"

#include "core/state/AchievementData.h"
#include "core/ui/ImageControl.h"
#include "engine/assets/Skeleton.h"
#include "engine/audio/MixerAudio.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "hub/LevelScene.h"
#include "support/soak/Monkey.h"
#include "support/soak/Mutation.h"
#include "support/soak/PlayedFolder.h"

namespace fs = std::filesystem;

namespace zelvit::test {
namespace {

void leaveTitle(Monkey& monkey)
{
    monkey.send("tap 320 500");
    monkey.send("wait 2.5");
}

/// A save that is whole but holds numbers that no game writes.
void playAwkwardValues(Trial& trial)
{
    // The keys that take a drawn number are fixed once for the whole trial, so that a save gets at
    // most one of the upgrades 1101 to 1104 as its active one from here.
    const std::string anyKey[] = {StoreKey::unlockedLevel,
                                  StoreKey::stageProgress,
                                  StoreKey::lockLevel,
                                  StoreKey::coins,
                                  StoreKey::cash,
                                  StoreKey::starsSpent,
                                  StoreKey::winsSinceBonusGame,
                                  StoreKey::power,
                                  StoreKey::powerMax,
                                  StoreKey::powerStamp,
                                  StoreKey::powerSeconds,
                                  StoreKey::infinitePowerOn,
                                  StoreKey::infinitePowerStamp,
                                  StoreKey::language,
                                  StoreKey::operationMode,
                                  StoreKey::paidTotal,
                                  StoreKey::dailyAdCount,
                                  StoreKey::signInDay,
                                  StoreKey::signInWinsToday,
                                  StoreKey::signInShown,
                                  StoreKey::signInDays,
                                  StoreKey::signInMissedDays,
                                  StoreKey::stageStars(1, 1),
                                  StoreKey::stageCashAward(1, 1),
                                  StoreKey::upgradeState(1101),
                                  StoreKey::upgradeActive(trial.between(1101, 1104)),
                                  StoreKey::seatBought(1002),
                                  StoreKey::ingredientLevel(trial.between(101, 105)),
                                  StoreKey::recipeStudy(1001),
                                  StoreKey::achievementLevel(trial.between(ACH_SIGN_IN, ACH_DRINKS)),
                                  StoreKey::achievementProgress(trial.between(ACH_SIGN_IN, ACH_DRINKS)),
                                  StoreKey::achievementState(trial.between(ACH_SIGN_IN, ACH_DRINKS))};
    Game::Options options = anyGame(trial);
    for (int count = trial.between(1, 8); count > 0; --count) {
        const std::string& key = trial.dice.pick(anyKey);
        // Overwrites what `anyGame` put there. A key drawn twice keeps its last number, so fewer
        // keys than `count` may be changed.
        options.saved[key] = awkwardNumber(trial);
    }
    trial.count("saves with awkward values");
    // Noted after the values are set and before the game starts, so that the notes hold the
    // awkward numbers even when the start itself crashes.
    trial.noteDriver(options);
    Game game(options);
    Monkey monkey(trial, game, Monkey::Trouble::Save);
    leaveTitle(monkey);
    monkey.roam(60);
}

/// The package's files by folder and extension, so that every format gets the same attention.
const std::vector<std::vector<fs::path>>& packageFilesByKind()
{
    // Walks the package once per process, at the first call; later calls share the result.
    static const auto kinds = [] {
        std::map<std::string, std::vector<fs::path>> byKind;
        // The key joins folder and extension, so that `pvr/a.plist` goes under `pvr/.plist`. A
        // kind exists only once a file is in it, and `makePackage` relies on this when it takes
        // the front of each.
        for (const auto& entry : fs::recursive_directory_iterator(packageFolder()))
            if (const fs::path file = entry.path().lexically_relative(packageFolder());
                entry.is_regular_file())
                byKind[file.parent_path() / file.extension()].push_back(file);
        // The order in which a folder lists its files is unspecified. Sorting them makes a seed
        // pick the same victim each time.
        std::vector<std::vector<fs::path>> sorted;
        for (auto& [kind, files] : byKind)
            std::ranges::sort(sorted.emplace_back(std::move(files)));
        return sorted;
    }();
    return kinds;
}

/// A package of links to the real one's files, but for one, which is damaged or gone.
void makePackage(Trial& trial, const fs::path& package, const fs::path& victim)
{
    // The files of a kind share one folder, so the first file's parent does for them all. Kinds
    // that lie in the same folder ask for it again, which does no harm.
    for (const auto& files : packageFilesByKind()) {
        fs::create_directories(package / files.front().parent_path());
        for (const fs::path& file : files)
            if (file != victim)
                fs::create_symlink(packageFolder() / file, package / file);
    }
    // One time in thirty the victim stays away altogether. Otherwise it is written as a file of
    // its own: it must have no link, because writing through one would damage the real package.
    if (!trial.oneIn(30))
        writeBytes(package / victim, mutated(trial, readFile(packageFolder() / victim).value()));
}

void playThroughMixer(const fs::path& package, const std::string& file)
{
    // SDL's dummy driver lets the mixer run on a machine without a sound device. It has to be
    // chosen before the mixer is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(package, [](const std::string& name) { assets().reportMissing(name); });
    audio.playMusic(file, false);
    // Asks whether the file exists first, because `file_size` throws for one that is gone, as the
    // victim may be.
    if (fs::exists(package / file) && fs::file_size(package / file) < 100'000)
        audio.playEffect(file, false);
}

/// Uses the file as the game would at some point, which a short run might not come to.
void useFile(const fs::path& package, const fs::path& file, Node* stage)
{
    // The extension is what follows the last dot, but `base` ends at the first one:
    // `pvr/a.pvr.ccz` has the extension `.ccz` and the base `pvr/a`.
    const std::string name = file, folder = file.parent_path(), extension = file.extension();
    const std::string base = name.substr(0, name.find('.'));
    const auto show = [&](Node* node) {
        node->setPosition(visibleSize().centre());
        stage->addChild(node);
    };

    // Comes before the tests of the folder, so that an image in `pvr` is loaded as an image, and
    // only the other files there are read as lists of frames.
    if (extension == ".png" || extension == ".ccz") {
        if (Texture* texture = assets().image(name).texture)
            texture->isBroken();
    } else if (folder == "pvr") {
        // The list's image has the same base: `pvr/a.plist` goes with `pvr/a.pvr.ccz`.
        assets().addFrames(name, base + ".pvr.ccz");
    } else if (folder == "lz") {
        show(ParticleSystem::create(name));
    } else if (folder == "bmFont") {
        show(Label::withBitmapFont(name, "0123456789"));
    } else if (folder == "fonts") {
        Label* label = Label::create("Zelvit ¿0123456789? 汉堡 バーガー", name, 30);
        label->setOutline({0, 0, 0}, 2);
        show(label);
    } else if (folder == "mp3") {
        playThroughMixer(package, name);
    } else if (folder == "skeleton") {
        ImageControl::addArmatureFileInfoControl(base);
        // The names of armatures and movements come from the real package's file, not from the one
        // under trial, which may be beyond parsing. So each animation that the whole skeleton has
        // is asked for, whatever the damage has left of it.
        for (const ArmatureData& data :
             parseSkeleton(readFile(packageFolder() / (base + ".xml")).value(), assets())) {
            for (const Movement& movement : data.movements) {
                Armature* armature = Armature::create(data.name);
                armature->play(movement.name);
                show(armature);
            }
        }
    }
}

} // namespace

// Fails not only when an event goes wrong but also when the game ends up where no way leads back
// to the map, since `findTheMap` throws there.
void monkeyTrial(Trial& trial)
{
    const Game::Options options = anyGame(trial);
    trial.noteDriver(options);
    Game game(options);
    Monkey monkey(trial, game);
    monkey.roam(trial.between(100, 2000));
    monkey.findTheMap();
}

// Goes one of four ways: awkward values in a whole save, a save that the game refuses, a damaged
// backup beside a whole save, or a damaged save that the game still accepts. What must hold
// afterwards differs for each.
void saveTrial(Trial& trial)
{
    if (trial.oneIn(3))
        return playAwkwardValues(trial);

    const PlayedFolder folder(anyGame(trial));
    const bool hitsBackup = trial.oneIn(8);
    // Made from the save's bytes even when it is the backup that gets them.
    const std::string damaged = mutated(trial, folder.bytes);
    writeBytes(hitsBackup ? folder.backup : folder.save, damaged);

    Game game(folder.options);
    Trial::require(gameData().configLoaded, "the game does not start");
    // A message box at the start is the sign that the game refused the save. The refused bytes
    // must then lie unchanged beside it, under its name with `.damaged-1` appended, and the
    // progress must come from the backup.
    if (!game.takeEvents().boxes.empty()) {
        trial.count("saves set aside for the backup");
        Trial::require(readFile(fs::path(folder.save) += ".damaged-1") == damaged,
                       "the damaged save is gone");
        folder.requireProgressIn(game);
    } else if (hitsBackup) {
        // The save itself is whole here, so nothing may be lost.
        trial.count("damaged backups");
        folder.requireProgressIn(game);
    } else {
        // The damage may have changed the progress itself, so it cannot be compared with what was
        // there. Instead the game must be able to play on and then read its own save without a
        // complaint.
        trial.count("saves that were still well-formed");
        Monkey monkey(trial, game, Monkey::Trouble::Save);
        leaveTitle(monkey);
        monkey.roam(30);
        game.restart();
        Trial::require(game.takeEvents().boxes.empty(), "the game cannot read what it wrote");
    }
}

void commandTrial(Trial& trial)
{
    const Game::Options options = anyGame(trial);
    trial.noteDriver(options);
    Game game(options);
    Monkey monkey(trial, game);
    monkey.roam(trial.between(0, 150));
    // Roaming can end the game, and the commands need one that runs.
    if (!game.isRunning())
        monkey.send("restart");

    for (int count = 0; count < 50; ++count) {
        const std::string json = mutatedHostCommand(trial);
        // Read afresh for each command, since an earlier one may rightly have paid.
        const unsigned paid = gameData().paidTotal;
        monkey.send("host " + json);
        trial.count("commands");
        // Damage can leave a proper purchase, as when 101 becomes 105, so the total may change if
        // the command still holds both `pay_b` and the start of a product's name.
        Trial::require(gameData().paidTotal == paid ||
                           (json.find(R"("pay_b")") != std::string::npos &&
                            json.find(R"("org_tavrelix_zelvit_)") != std::string::npos),
                       "a malformed command was taken for a purchase");
    }
}

void packageTrial(Trial& trial)
{
    PlayedFolder folder(anyGame(trial));
    // Draws the kind first and then a file of it, so that a kind with a single file comes up as
    // often as one with hundreds.
    const fs::path victim = trial.dice.pick(trial.dice.pick(packageFilesByKind()));
    trial.note("Damaged: " + victim.string());
    // Changed only now, after `PlayedFolder` has made its save with the options' first package, so
    // that the progress to compare with owes nothing to the damage.
    folder.options.package = trial.folder / "package";
    makePackage(trial, folder.options.package, victim);

    Game game(folder.options);
    Monkey monkey(trial, game, Monkey::Trouble::Package);
    useFile(folder.options.package, victim, runningScene());
    monkey.send("wait 0.5");
    if (trial.mayDraw && trial.oneIn(10))
        game.platform().takeShot(director());

    leaveTitle(monkey);
    if (LevelScene::running() && trial.oneIn(2)) {
        // The cap keeps to a level that exists when the unlocked one lies beyond the last.
        const int level = std::min(gameData().unlockedLevel, levelCount);
        gameData().currentStage = 1;
        gameData().gameScore(level, 1);
        gameData().initNeedFood(level, 1);
        LevelScene::running()->leaveForStage();
        monkey.send("wait 8");
    }
    monkey.roam(15);
    // Either outcome is fine; the figures show how the damage divides between them.
    trial.count(game.missing().empty() && monkey.boxes().empty() ? "files that still served"
                                                                 : "files that were refused by name");
    // The progress is compared after the game has ended, as `PlayedFolder` took its first values.
    game.quit();
    folder.requireProgressIn(game);
}

} // namespace zelvit::test
