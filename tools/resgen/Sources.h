#pragma once
// The input files of the resource builder, by name ("sheet-Royal", "font-hand", ...), as
// given on its command line.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace vuzla::resgen {

class Sources {
public:
    // Takes "NAME=FILE".
    void Add(const std::string& nameAndFile)
    {
        const auto equals = nameAndFile.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::invalid_argument("a source is NAME=FILE, not " + nameAndFile);
        files_[nameAndFile.substr(0, equals)] = nameAndFile.substr(equals + 1);
    }

    const std::filesystem::path& operator[](const std::string& name) const
    {
        const auto found = files_.find(name);
        if (found == files_.end())
            throw std::invalid_argument("no source file given for " + name);
        return found->second;
    }

private:
    std::map<std::string, std::filesystem::path> files_;
};

}  // namespace vuzla::resgen
