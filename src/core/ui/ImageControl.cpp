/*
 * Keeps one load flag per atlas and derives every atlas file name from a single table, which the
 * enum value indexes. Loading sets the flag and adds the frames, removing clears it and drops
 * them, and prefetching only reads it. There is no count of users: one removal undoes any number
 * of loads, so a screen that removes an atlas takes it from the others too.
 */
#include "core/ui/ImageControl.h"

#include "core/Service.h"
#include "engine/assets/Assets.h"

namespace zelvit {

// The position is the id: `Atlas::Smoke` is 17, and entry 17 is "pvr/game_smoke". An entry added
// in the middle shifts all that follow it, so the enum has to change in the same place, and the
// size here and in the header with it.
const std::array<std::string_view, 51> imageNameArr{"pvr/welcome",
                                                    "pvr/more_game",
                                                    "pvr/level_bg_ui1",
                                                    "pvr/level_bg_ui2",
                                                    "pvr/level_bg1",
                                                    "pvr/level_bg2",
                                                    "pvr/level_bg3",
                                                    "pvr/level_bg4",
                                                    "pvr/level_bg5",
                                                    "pvr/level_bg6",
                                                    "pvr/level_btn",
                                                    "pvr/lock",
                                                    "pvr/public_finish_1",
                                                    "pvr/public_guest_1",
                                                    "pvr/public_guest_2",
                                                    "pvr/public_guest_3",
                                                    "pvr/game_box",
                                                    "pvr/game_smoke",
                                                    "pvr/closing",
                                                    "pvr/phone",
                                                    "pvr/ready",
                                                    "pvr/game_layer_top",
                                                    "pvr/public_food",
                                                    "pvr/public_finish_other",
                                                    "pvr/game_overtime",
                                                    "pvr/game_pause",
                                                    "pvr/roulette",
                                                    "pvr/cp",
                                                    "pvr/cz",
                                                    "pvr/scsj",
                                                    "pvr/xgc",
                                                    "pvr/cj",
                                                    "pvr/jsjs",
                                                    "pvr/sz",
                                                    "pvr/xyzp",
                                                    "pvr/qd",
                                                    "pvr/cfsj",
                                                    "pvr/tsxx",
                                                    "pvr/ddlv",
                                                    "pvr/public",
                                                    "pvr/bxdd",
                                                    "pvr/gs_cfsj",
                                                    "pvr/gs_other",
                                                    "pvr/gs_bg1",
                                                    "pvr/jz",
                                                    "pvr/hint",
                                                    "pvr/guide",
                                                    "pvr/box_finish",
                                                    "pvr/xyx_closing",
                                                    "pvr/xyx_food",
                                                    "pvr/xyx"};

namespace {

// True from the first request for an atlas until its removal. The array is longer than the name
// table, so an id from 51 to 1023 has a flag but no name, and `baseName` throws for it.
std::array<bool, 1024> bImageLoadFlag{};
const StaticsReset statics{bImageLoadFlag};

// Hands out a reference, so that callers can test and change the flag in one `std::exchange`. An
// id outside the array throws `std::out_of_range`.
bool& loadFlag(Atlas id)
{
    return bImageLoadFlag.at(static_cast<std::size_t>(id));
}

std::string baseName(Atlas id)
{
    return std::string(imageNameArr.at(static_cast<std::size_t>(id)));
}

std::string frameList(Atlas id)
{
    return baseName(id) + ".plist";
}

std::string textureFile(Atlas id)
{
    return baseName(id) + ".pvr.ccz";
}

} // namespace

void ImageControl::initImageResourse(Atlas id)
{
    // The exchange returns the old flag while setting the new one, so only the first request gets
    // through. The flag is set before the frames are added and says that they were asked for, not
    // that they arrived.
    if (!std::exchange(loadFlag(id), true))
        engine::assets().addFrames(frameList(id), textureFile(id));
}

void ImageControl::removeImageResourseById(Atlas id)
{
    if (std::exchange(loadFlag(id), false))
        engine::assets().removeFrames(frameList(id));
}

void ImageControl::prefetchUnloaded()
{
    // Leaves the flags alone: a prefetched atlas has no frames registered yet, and
    // `initImageResourse` must still add them. Two ids are passed over whatever their flag says.
    for (std::size_t index = 0; index < imageNameArr.size(); ++index) {
        const auto id = static_cast<Atlas>(index);
        const bool neverShown = id == Atlas::OvertimeExtras || id == Atlas::Loading;
        if (!loadFlag(id) && !neverShown)
            engine::assets().prefetch(textureFile(id));
    }
}

void ImageControl::getImagePlistNameById(Atlas id, std::span<char> out)
{
    // An empty span is left untouched, since `size() - 1` would wrap around. `copy` writes no
    // terminator but returns the count copied, which is the index for the zero: with 10 characters
    // of room, "pvr/lock.pvr.ccz" becomes "pvr/lock." and the zero goes to index 9.
    if (!out.empty())
        out[textureFile(id).copy(out.data(), out.size() - 1)] = '\0';
}

void ImageControl::addArmatureFileInfoControl(const std::string& base, const std::string& config)
{
    // A given `config` is used as the whole file name, with neither `base` nor ".xml" added. No
    // flag is kept here, so each call registers again.
    engine::assets().addSkeleton(base + ".png", base + ".plist", config.empty() ? base + ".xml" : config);
}

} // namespace zelvit
