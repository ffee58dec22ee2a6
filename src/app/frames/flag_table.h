#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// One option of a command, as its table gives it: the parser, the usage line, the help and the
// README's table of a command all read the same rows, so none can say what another does not.
template <class Target>
struct Flag {
    // Reads the value (empty for a switch) into the target; false when it does not fit.
    using Reader = std::function<bool(const std::string& value, Target& target)>;

    Flag(std::string name, std::string value, std::string help, Reader read, std::string needs,
         std::string alias = "")
        : name(std::move(name)),
          value(std::move(value)),
          help(std::move(help)),
          read(std::move(read)),
          needs(std::move(needs)),
          alias(std::move(alias)) {}

    std::string name;   // "--seconds"
    std::string value;  // what the value is, as the usage shows it; empty for a switch
    std::string help;
    Reader read;
    std::string needs;  // the sentence for a missing or unfit value
    std::string alias;  // a short spelling, such as "-h"; may be empty

    std::string Shown() const { return name + (value.empty() ? "" : " " + value); }
};

// Reads every argument by the table: "--name value" or "--name=value" for an option that takes
// a value, "--name" alone for a switch. Returns the first mistake as a sentence that names the
// option, or nothing when every argument was read.
template <class Target>
std::optional<std::string> ReadFlags(const std::vector<Flag<Target>>& flags,
                                     const std::vector<std::string>& args, Target& target) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        auto flag = std::find_if(flags.begin(), flags.end(), [&](const Flag<Target>& f) {
            return f.name == name || (!f.alias.empty() && f.alias == name);
        });
        if (flag == flags.end())
            return "unknown option " + name;
        std::string value;
        if (flag->value.empty()) {
            if (equals != std::string::npos)
                return flag->name + " takes no value";
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return flag->needs;
        }
        if (!flag->read(value, target))
            return flag->needs;
    }
    return std::nullopt;
}

// "usage: COMMAND [--a A] [--b] ...", wrapped under the command at `width` characters.
template <class Target>
std::string FlagUsage(const std::string& command, const std::vector<Flag<Target>>& flags,
                      std::size_t width = 98) {
    const std::string start = "usage: " + command;
    std::string text = start;
    std::size_t lineStart = 0;
    for (const Flag<Target>& flag : flags) {
        const std::string item = " [" + flag.Shown() + "]";
        if (text.size() - lineStart + item.size() > width) {
            text += "\n";
            lineStart = text.size();
            text += std::string(start.size(), ' ');
        }
        text += item;
    }
    return text;
}

// One line a flag, "  --name VALUE   what it does", the help in one column.
template <class Target>
std::string FlagHelp(const std::vector<Flag<Target>>& flags) {
    auto shown = [](const Flag<Target>& flag) {
        return "  " + flag.Shown() + (flag.alias.empty() ? "" : ", " + flag.alias);
    };
    std::size_t column = 0;
    for (const Flag<Target>& flag : flags)
        column = std::max(column, shown(flag).size() + 2);
    std::string text;
    for (const Flag<Target>& flag : flags) {
        std::string line = shown(flag);
        line.resize(column, ' ');
        text += line + flag.help + "\n";
    }
    return text;
}

// A table cell's text: a '|' would end the cell, even inside backquotes.
inline std::string MarkdownCell(const std::string& text) {
    std::string cell;
    for (char c : text)
        cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

// The README's table of the options: a header and one row a flag.
template <class Target>
std::string FlagMarkdown(const std::vector<Flag<Target>>& flags) {
    std::string text = "| option | does |\n|---|---|\n";
    for (const Flag<Target>& flag : flags) {
        text += "| `" + MarkdownCell(flag.Shown()) + "`" +
                (flag.alias.empty() ? "" : ", `" + flag.alias + "`") + " | " +
                MarkdownCell(flag.help) + " |\n";
    }
    return text;
}

}  // namespace app
