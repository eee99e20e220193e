#include "core/store/ConfigXml.h"

#include "core/Service.h"
#include "core/state/Items.h"
#include "core/state/WallClock.h"
#include "core/store/SafeFile.h"
#include "core/text/Language.h"
#include "core/text/ResourceLoader.h"
#include "engine/scene/Director.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <future>
#include <memory>
#include <unordered_map>

namespace zelvit {
namespace fs = std::filesystem;
namespace {

constexpr const char* sAppName = "Zelvit";
/// By position in the text. Each keeps the digits and the minus sign printable.
constexpr std::array shifts{17, 49, 24, 56, 31, 63, 20, 52, 27, 59, 22};

using Dictionary = std::unordered_map<std::string, std::string>;
using Document = std::unique_ptr<tinyxml2::XMLDocument>;

struct SaveFile : Service<SaveFile> {
    fs::path dynamicPath;
    /// The scrambled values, by `entryName`.
    Dictionary dynaConf;
    /// Null when there is no save and none can be made: every key then reads 0 and nothing is written.
    Document pDynamicDoc;
    int openBatches = 0;
    bool toldOfFailedWrite = false;
    /// A write that another thread is making. Destroying it waits for the end.
    std::future<bool> backgroundWrite;

    tinyxml2::XMLElement* pDynamicRoot() const { return pDynamicDoc ? pDynamicDoc->RootElement() : nullptr; }
};

const StaticsReset statics{ConfigXml::inited, ConfigXml::updata};

SaveFile& saveFile()
{
    return *SaveFile::getInstance();
}

std::string entryName(const std::string& section, const std::string& key)
{
    return section + "::" + key;
}

void shiftCharacters(std::string& text, int direction)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] + direction * shifts[i % shifts.size()]);
}

/// Keeps the low 32 bits, so that unsigned values come back as they went in.
int numberOf(const std::string& scrambled)
{
    return static_cast<int>(std::strtoll(ConfigXml::read(scrambled).c_str(), nullptr, 10));
}

void tellPlayer(const std::string& key)
{
    // Trouble at the very first read comes before the title has loaded the texts.
    if (text(key).empty()) {
        const int language = saveFile().pDynamicDoc ? stored(StoreKey::language) : LANGUAGE_ENGLISH;
        ResourceLoader::getInstance()->loadLanguage(knownLanguage(language));
    }
    engine::messageBox(text(key), text("save_title"));
}

std::string documentText()
{
    tinyxml2::XMLPrinter printer;
    saveFile().pDynamicDoc->Print(&printer);
    return printer.CStr();
}

bool writeDocument(const fs::path& path)
{
    return replaceFile(path, documentText(), ConfigXml::syncsToDisk);
}

bool writeSave()
{
    if (!writeDocument(saveFile().dynamicPath))
        return false;
    ConfigXml::updata = false;
    ++ConfigXml::writeCount;
    return true;
}

void writeChanges(SaveBatch::Writing writing = SaveBatch::AtOnce)
{
    auto& file = saveFile();
    if (file.openBatches > 0)
        return;
    // One write never overtakes another. One that failed is made again, in a way that tells the player.
    if (file.backgroundWrite.valid() && !file.backgroundWrite.get()) {
        ConfigXml::updata = true;
        writing = SaveBatch::AtOnce;
    }
    if (!ConfigXml::updata)
        return;

    // A platform that keeps to one thread does so to make every run the same.
    if (writing == SaveBatch::InBackground && engine::director().platform().decodesInBackground()) {
        file.backgroundWrite = std::async(std::launch::async, replaceFile, file.dynamicPath, documentText(),
                                          ConfigXml::syncsToDisk);
        ConfigXml::updata = false;
        ++ConfigXml::writeCount;
    } else if (!writeSave() && !std::exchange(file.toldOfFailedWrite, true)) {
        tellPlayer("save_write_failed");
    }
}

Document parseDoc(Dictionary& dictionary, const fs::path& path)
{
    std::error_code error;
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (!fs::is_regular_file(path, error) || document->LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS ||
        !document->RootElement())
        return nullptr;
    for (auto* section = document->RootElement()->FirstChildElement(); section;
         section = section->NextSiblingElement()) {
        if (section->GetText())
            dictionary[section->Name()] = section->GetText();
        for (auto* attribute = section->FirstAttribute(); attribute; attribute = attribute->Next())
            dictionary[entryName(section->Name(), attribute->Name())] = attribute->Value();
    }
    return document;
}

/// Takes over the file at `path` when it is a whole save.
bool adopt(const fs::path& path)
{
    Dictionary values;
    auto document = parseDoc(values, path);
    if (!document || !document->RootElement()->FirstChildElement(StoreKey::gameSection) ||
        numberOf(values[entryName(StoreKey::markerSection, StoreKey::complete)]) != 1)
        return false;
    saveFile().dynaConf = std::move(values);
    saveFile().pDynamicDoc = std::move(document);
    return true;
}

void forgetSave()
{
    saveFile().pDynamicDoc.reset();
    saveFile().dynaConf.clear();
    ConfigXml::updata = false;
}

/// Writes a first-run save, at once even inside a batch: the title must learn whether it could.
bool startAfresh()
{
    auto& file = saveFile();
    file.pDynamicDoc = std::make_unique<tinyxml2::XMLDocument>();
    auto& document = *file.pDynamicDoc;
    document.InsertEndChild(document.NewDeclaration());
    auto* root = document.InsertEndChild(document.NewElement("config"));
    root->InsertEndChild(document.NewElement(StoreKey::gameSection));
    root->InsertEndChild(document.NewElement(StoreKey::markerSection));

    const SaveBatch batch;
    ConfigXml::initXml();
    if (writeSave())
        return true;
    forgetSave();
    return false;
}

/// Renaming needs no free space, so a full disk cannot leave the player without a save.
void restoreBackup()
{
    std::error_code error;
    fs::rename(ConfigXml::backupPath(), saveFile().dynamicPath, error);
    ConfigXml::updata = static_cast<bool>(error);
}

/// The key of what to tell the player.
const char* replaceDamagedSave()
{
    // Were the save missing for even a moment, a crash then would make the next start a first run.
    const auto& path = saveFile().dynamicPath;
    const bool hasBackup = adopt(ConfigXml::backupPath());
    if (!(hasBackup && linkAside(path)) && !moveAside(path)) {
        forgetSave();
        return "save_unavailable";
    }
    if (hasBackup) {
        restoreBackup();
        return "save_restored";
    }
    return startAfresh() ? "save_lost" : "save_unavailable";
}

/// Creates the save when there is none. True when there is one to be read.
bool precheck()
{
    const auto& path = saveFile().dynamicPath = ConfigXml::savePath();
    std::error_code error;
    if (fs::status(path, error).type() != fs::file_type::not_found)
        return true;
    fs::create_directories(path.parent_path(), error);
    if (!startAfresh())
        tellPlayer("save_unavailable");
    return false;
}

void ConfigInit()
{
    if (std::exchange(ConfigXml::inited, true))
        return;
    if (precheck() && !adopt(saveFile().dynamicPath))
        tellPlayer(replaceDamagedSave());
}

} // namespace

int ConfigXml::getProp(const std::string& section, const std::string& key)
{
    return numberOf(getStrProp(section, key));
}

std::string ConfigXml::getStrProp(const std::string& section, const std::string& key)
{
    ConfigInit();
    const auto& values = saveFile().dynaConf;
    const auto entry = values.find(entryName(section, key));
    return entry == values.end() ? std::string() : entry->second;
}

void ConfigXml::setProp(const std::string& section, const std::string& key, const std::string& value,
                        bool plain)
{
    ConfigInit();
    auto& file = saveFile();
    auto* element = file.pDynamicRoot() ? file.pDynamicRoot()->FirstChildElement(section.c_str()) : nullptr;
    const std::string written = plain ? value : save(value);
    if (element && std::exchange(file.dynaConf[entryName(section, key)], written) != written) {
        element->SetAttribute(key.c_str(), written.c_str());
        updata = true;
    }
    writeChanges();
}

void ConfigXml::initXml()
{
    const SaveBatch batch;
    store(StoreKey::powerStamp, static_cast<unsigned>(engine::wallClockSeconds()));
    store(StoreKey::unlockedLevel, 1);
    store(StoreKey::stageProgress, 1);
    store(StoreKey::coins, 0);
    store(StoreKey::language, LANGUAGE_ENGLISH);
    store(StoreKey::power, 15);
    store(StoreKey::powerMax, 15);
    store(StoreKey::lockLevel, firstLockLevel);
    // Not today, so that the first day's wins count towards the first sign-in.
    store(StoreKey::signInDay, dayStamp() - 1);
    setProp(StoreKey::markerSection, StoreKey::complete, "1");
}

std::string ConfigXml::save(std::string text)
{
    encodeWithNum(text);
    return text;
}

std::string ConfigXml::read(std::string text)
{
    decodeWithNum(text);
    return text;
}

void ConfigXml::encodeWithNum(std::string& text)
{
    shiftCharacters(text, 1);
}

void ConfigXml::decodeWithNum(std::string& text)
{
    shiftCharacters(text, -1);
}

void ConfigXml::keepBackup()
{
    if (saveFile().pDynamicDoc && !writeDocument(backupPath()))
        engine::director().platform().log("Could not write " + backupPath().string());
}

fs::path ConfigXml::savePath()
{
    return engine::director().platform().writablePath() / engine::formatText("%s_config.xml", sAppName);
}

fs::path ConfigXml::backupPath()
{
    return savePath() += ".bak";
}

SaveBatch::SaveBatch(Writing writing) : writing_(writing)
{
    ++saveFile().openBatches;
}

SaveBatch::~SaveBatch()
{
    --saveFile().openBatches;
    writeChanges(writing_);
}

int stored(const std::string& key)
{
    return ConfigXml::getProp(StoreKey::gameSection, key);
}

int storedInRange(const std::string& key, int lowest, int highest)
{
    return std::clamp(stored(key), lowest, highest);
}

int storedCount(const std::string& key)
{
    return storedInRange(key, 0, 1'000'000'000);
}

int storedIngredientLevel(int ingredientId)
{
    return storedInRange(StoreKey::ingredientLevel(ingredientId), 0, maxIngredientLevel);
}

void store(const std::string& key, long long number)
{
    ConfigXml::setProp(StoreKey::gameSection, key, std::to_string(number));
}

} // namespace zelvit
