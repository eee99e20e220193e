// The trials in which saving is cut short or cannot be done.
#include "support/soak/Trials.h"

#include "core/bridge/Command.h"
#include "engine/base/Files.h"
#include "support/soak/Monkey.h"
#include "support/soak/PlayedFolder.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace zelvit::test {
namespace {

/// The coin pack, whose three values must reach the disk together.
const std::string purchase = toJson({"pay_b", "org_tavrelix_zelvit_201"});
// Each purchase adds all three amounts, so killTrial works out the count from the paid total: a
// rise of 18 means 3 purchases, which must come with 30 cash and 4500 coins.
constexpr int purchasePrice = 6, purchaseCash = 10, purchaseCoins = 1500;

// The forked child counts here and the parent reads along, so it has to lie in memory that both
// processes share.
struct Shopper {
    /// Those that the game has finished saving.
    std::atomic<int> purchases;
};

// Runs in the forked child. An exception ends the process here, rather than unwinding into the
// child's copy of the parent's trial.
[[noreturn]] void shopUntilKilled(const Game::Options& options, Shopper& shopper) noexcept
{
    // By default SIGALRM ends the process, so a child that nobody kills is gone after a minute.
    alarm(60);
    for (Game game(options);;) {
        game.host(purchase);
        // The count rises only once the purchase has been handled, so a kill in between leaves the
        // save one ahead of it.
        if (++shopper.purchases % 3 == 0) {
            game.background();
            game.foreground();
        }
    }
}

/// While it lives, writing fails as on a disk with room for only so many bytes of any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t room)
    {
        // Going over the limit raises SIGXFSZ, which would end the process. When it is ignored,
        // the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. The hard one stays, so that the destructor may raise the soft
        // one again.
        const rlimit limit{room, before_.rlim_max};
        Trial::require(setrlimit(RLIMIT_FSIZE, &limit) == 0, "cannot limit the size of files");
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// While it lives, nothing in the folder can be made, renamed or removed, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder))
    {
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        syscall(SYS_capget, &header_, before_.data());
        auto bound = before_;
        // Root passes over permission bits by this capability. It leaves only the effective set
        // and stays permitted, which lets the destructor take it back.
        bound[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        Trial::require(syscall(SYS_capset, &header_, bound.data()) == 0, "cannot give up root's rights");
    }
    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &header_, before_.data());
        // With an error code the call does not throw, which a destructor must not do.
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, ignored);
    }

private:
    fs::path folder_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

} // namespace

void killTrial(Trial& trial)
{
    Game::Options options = anyGame(trial);
    options.syncsToDisk = true;
    const PlayedFolder folder(options);

    // The save is also replaced at the start, when a damaged one gives way to the backup.
    const bool whileRestoring = trial.oneIn(4);
    if (whileRestoring)
        writeBytes(folder.save, folder.bytes.substr(0, folder.bytes.size() / 2));
    // The sum is made on a copy, so folder.save keeps its name. Once this file appears, the
    // restoring has begun.
    const fs::path aside = fs::path(folder.save) += ".damaged-1";

    const auto shopper = makeShared<Shopper>();
    const pid_t child = fork();
    Trial::require(child >= 0, "cannot fork");
    if (child == 0)
        shopUntilKilled(folder.options, *shopper);
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so a child that ends early fails
    // the trial instead of leaving this loop waiting.
    while (whileRestoring ? !fs::exists(aside) : shopper->purchases == 0) {
        Trial::require(waitpid(child, &status, WNOHANG) == 0, "the game ended by itself");
        std::this_thread::sleep_for(20us);
    }
    // The random delay, up to 1 ms while restoring and 20 ms while buying, spreads the kills over
    // different moments of the work.
    std::this_thread::sleep_for(1us * trial.between(0, whileRestoring ? 1000 : 20000));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    Trial::require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");

    trial.count(whileRestoring ? "kills while restoring the backup" : "kills while buying");
    if (fs::exists(fs::path(folder.save) += ".tmp") || fs::exists(fs::path(folder.backup) += ".tmp"))
        trial.count("kills that left an unfinished temporary file");
    trial.note(formatText("Killed after %d purchases%s.", shopper->purchases.load(),
                          whileRestoring ? ", having begun with a damaged save" : ""));

    Game game(folder.options);
    Trial::require(whileRestoring || game.takeEvents().boxes.empty(), "the save was not whole");
    folder.requireProgressIn(game);
    Saved before = folder.values, now = game.savedValues();
    const auto gain = [&](const char* key) { return now[key] - before[key]; };
    const auto bought = gain(StoreKey::paidTotal) / purchasePrice;
    // With 4 counted, a paid total up by 24 or by 30 is right: the fifth purchase may have been
    // saved just before the kill, but not yet counted.
    Trial::require(bought == shopper->purchases || bought == shopper->purchases + 1, "a purchase was lost");
    Trial::require(gain(StoreKey::cash) == bought * purchaseCash &&
                       gain(StoreKey::coins) == bought * purchaseCoins,
                   "a purchase was saved in part");
}

void diskTrial(Trial& trial)
{
    const PlayedFolder folder(anyGame(trial));
    const bool isFull = trial.oneIn(2);
    const bool fromTheStart = trial.oneIn(2);
    const bool saveIsDamaged = fromTheStart && trial.oneIn(3);
    trial.count(isFull ? "full disks" : "unwritable folders");
    trial.note(
        formatText("Full: %d, from the start: %d, damaged save: %d.", isFull, fromTheStart, saveIsDamaged));
    if (saveIsDamaged)
        writeBytes(folder.save, "<config>");

    std::optional<Game> game;
    if (!fromTheStart)
        game.emplace(folder.options);
    // Read before the trouble begins, as the bytes that must still be there afterwards. A damaged
    // save is no measure, so the backup stands in.
    const std::string good = readFile(saveIsDamaged ? folder.backup : folder.save).value();
    {
        // Both end with this block, so the restart below can write again.
        std::optional<FullDisk> full;
        std::optional<ReadOnlyFolder> readOnly;
        if (isFull)
            full.emplace(trial.oneIn(3) ? 0 : trial.dice.index(good.size() / 2));
        else
            readOnly.emplace(folder.options.dataFolder);
        if (fromTheStart)
            game.emplace(folder.options);

        Monkey monkey(trial, *game, Monkey::Trouble::Disk);
        monkey.roam(100);
        // The roaming may have ended the game, and the purchase needs it running.
        if (!game->isRunning())
            monkey.send("restart");
        monkey.send("host " + purchase);
        Trial::require(!monkey.boxes().empty(), "the player was not told");
        Trial::require(readFile(folder.save) == good || (saveIsDamaged && readFile(folder.backup) == good),
                       "the good save was touched");
    }

    // With the disk back, what was played meanwhile goes out with the next write.
    const bool wasPlayable = gameData().configLoaded;
    // Taken before the restart, which loads the game data anew.
    const unsigned paid = gameData().paidTotal;
    game->restart();
    Trial::require(gameData().configLoaded, "the game does not start again");
    Trial::require(!wasPlayable || gameData().paidTotal == paid, "a purchase was lost");
    folder.requireProgressIn(*game);
}

} // namespace zelvit::test
