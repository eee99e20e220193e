/*
 * Turns commands into JSON text and back. Both directions use the members "cmd" and "sku"; writing
 * leaves out an absent sku, and reading accepts its absence.
 */
#include "core/bridge/Command.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace zelvit {
namespace {

// A member of another type counts as absent. The length is passed along, so a zero character
// inside the text does not cut it short.
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

} // namespace

std::string toJson(const Command& command)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    writer.Key("cmd");
    writer.String(command.name.c_str());
    if (command.sku) {
        writer.Key("sku");
        writer.String(command.sku->c_str());
    }
    writer.EndObject();
    return buffer.GetString();
}

std::optional<Command> parseCommand(std::string_view json)
{
    rapidjson::Document document;
    // Iterative, so that deep nesting cannot overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject())
        return std::nullopt;
    const auto name = stringMember(document, "cmd");
    if (!name)
        return std::nullopt;
    // Only the name is required: {"cmd":"pay_b","sku":5} still gives a command, but one without a
    // sku.
    return Command{*name, stringMember(document, "sku")};
}

} // namespace zelvit
