#pragma once

#include <map>
#include <string>
#include <vector>

namespace morva
{

/** A catalogue of channel layouts by name, from mono to 7.1.2. Read-only, so any thread may look things up. */
struct ChannelFormats
{
    /** Orders ASCII text without regard to case. */
    struct IgnoringCase
    {
        bool operator() (const std::string& a, const std::string& b) const;
    };

    /** The process's one catalogue. */
    static const ChannelFormats& get();

    std::map<int, std::string> names;        /**< By format index: "5.1 Film". */
    std::map<int, std::string> codes;        /**< By format index: "L_C_R_Ls_Rs_LFE". */
    std::map<int, std::string> descriptions; /**< By format index: the name with every channel spelled out. */
    std::map<std::string, int, IgnoringCase> indicesByCode;
    std::map<int, std::vector<int>> indicesByChannelCount;
};

} // namespace morva
