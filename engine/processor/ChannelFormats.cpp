/*
 * Builds the catalogue of channel layouts from one constant table, on the first call of get().
 * makeCatalogue() walks the rows once and files each under its index, its code and its channel
 * count, so the maps agree with one another. Because an index is a row's place, a row inserted
 * before others shifts their indices, and an index kept from before would then mean another
 * layout.
 */
#include "engine/processor/ChannelFormats.h"

#include <algorithm>

namespace morva
{
namespace
{

struct Format
{
    // Taken as it stands and not checked against the channels in the code, so the two must be
    // changed together: L_R_C goes with 3.
    int numChannels;
    const char* name;
    // Must differ from all other codes by more than case, or the later row takes over the earlier
    // one's entry in indicesByCode.
    const char* code;
    const char* description;
};

// A format's index is its place in this list.
// clang-format off
constexpr Format formats[] = {
    { 1, "Mono", "Mono",
      "Mono" },
    { 2, "Stereo", "Stereo",
      "Stereo" },
    { 3, "L R C", "L_R_C",
      "L R C (left, right, center)" },
    { 3, "L C R", "L_C_R",
      "L C R (left, center, right)" },
    { 4, "L R Ls Rs", "L_R_Ls_Rs",
      "L R Ls Rs (left, right, leftSurround, rightSurround)" },
    { 5, "5.0 Surround", "L_R_C_Ls_Rs",
      "5.0 Surround (Left, right, center, leftSurround, rightSurround)" },
    { 6, "5.1 Surround", "L_R_C_Ls_Rs_LFE",
      "5.1 Surround (left, right, center, leftSurround, rightSurround, LFE)" },
    { 6, "5.1 Film", "L_C_R_Ls_Rs_LFE",
      "5.1 Film (left, center, right, leftSurround, rightSurround, LFE)" },
    { 6, "5.1 SMPTE", "L_R_C_LFE_Ls_Rs",
      "5.1 SMPTE (left, right, center, LFE, leftSurround, rightSurround)" },
    { 6, "5.1 DTS", "L_R_Ls_Rs_C_LFE",
      "5.1 DTS (left, right, leftSurround, rightSurround, center, LFE)" },
    { 6, "6.0 Cinema", "L_R_C_Ls_Rs_Cs",
      "6.0 Cinema (left, right, centre, leftSurround, rightSurround, centreSurround)" },
    { 6, "6.0 Music", "L_R_Ls_Rs_Lss_Rss",
      "6.0 Music (left, right, leftSurround, rightSurround, leftSurroundSide, rightSurroundSide)" },
    { 7, "6.1 Cinema", "L_R_C_Ls_Rs_Cs_LFE",
      "6.1 Cinema (left, right, centre, leftSurround, rightSurround, centreSurround, LFE)" },
    { 7, "6.1 Music", "L_R_Ls_Rs_Lss_Rss_LFE",
      "6.1 Music (left, right, leftSurround, rightSurround, leftSurroundSide, rightSurroundSide, LFE)" },
    { 7, "7.0 SDDS", "L_R_C_Ls_Rs_Lc_Rc",
      "7.0 SDDS (left, right, centre, leftSurround, rightSurround, leftCentre, rightCentre)" },
    { 7, "7.0 DTS", "L_R_C_Lss_Rss_LsR_RsR",
      "7.0 DTS (left, right, centre, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear)" },
    { 8, "7.1 SDDS", "L_R_C_Ls_Rs_Lc_Rc_LFE",
      "7.1 SDDS (left, right, centre, leftSurround, rightSurround, leftCentre, rightCentre, LFE)" },
    { 8, "7.1 SMPTE", "L_R_C_LFE_Lss_Rss_LsR_RsR",
      "7.1 SMPTE (left, right, centre, LFE, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear)" },
    { 8, "7.1 DTS", "L_R_C_Lss_Rss_LsR_RsR_LFE",
      "7.1 DTS (left, right, centre, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, LFE)" },
    { 9, "7.0.2 Film", "L_C_R_Lss_Rss_LsR_RsR_tsL_tsR",
      "7.0.2 Film (left, centre, right, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, topSideLeft, topSideRight)" },
    { 9, "7.0.2 SMPTE", "L_R_C_Lss_Rss_LsR_RsR_tsL_tsR",
      "7.0.2 SMPTE (left, right, centre, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, topSideLeft, topSideRight)" },
    { 10, "7.1.2 Film", "L_C_R_Lss_Rss_LsR_RsR_LFE_tsL_tsR",
      "7.1.2 Film (left, centre, right, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, LFE, topSideLeft, topSideRight)" },
    { 10, "7.1.2 SMPTE", "L_R_C_LFE_Lss_Rss_LsR_RsR_tsL_tsR",
      "7.1.2 SMPTE (left, right, centre, LFE, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, topSideLeft, topSideRight)" },
    { 10, "7.1.2 Atmos", "L_R_C_Lss_Rss_LsR_RsR_LFE_tsL_tsR",
      "7.1.2 Atmos (left, right, centre, leftSurroundSide, rightSurroundSide, leftSurroundRear, rightSurroundRear, LFE, topSideLeft, topSideRight)" },
};
// clang-format on

ChannelFormats makeCatalogue()
{
    ChannelFormats catalogue;
    int index = 0;

    for (const auto& format : formats)
    {
        catalogue.names[index] = format.name;
        catalogue.codes[index] = format.code;
        catalogue.descriptions[index] = format.description;
        catalogue.indicesByCode[format.code] = index;
        // The first row with a count creates its list, and later ones append in table order: 3
        // channels give the indices 2 and 3, and 6 channels give 6 to 11. A count without a layout
        // has no entry at all.
        catalogue.indicesByChannelCount[format.numChannels].push_back (index);
        ++index;
    }

    return catalogue;
}

// Works without the locale, so the order of the map can't change while the program runs. 'Q' is 81
// and becomes 81 - 65 + 97 = 113, which is 'q'.
int toLowerAscii (char character)
{
    // Where char is signed, bytes above 127 would be negative. The cast keeps them at 128 to 255,
    // and they are returned unchanged.
    const int byte = static_cast<unsigned char> (character);
    return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
}

} // namespace

// The map treats two codes as the same key when neither comes before the other, so "l_r_c" finds
// "L_R_C". A code that is the beginning of another sorts first.
bool ChannelFormats::IgnoringCase::operator() (const std::string& a, const std::string& b) const
{
    const auto isBefore = [] (char x, char y) { return toLowerAscii (x) < toLowerAscii (y); };
    return std::lexicographical_compare (a.begin(), a.end(), b.begin(), b.end(), isBefore);
}

const ChannelFormats& ChannelFormats::get()
{
    // A local static is initialised once, even if several threads make the first call together.
    // The reference stays valid until the program shuts down.
    static const auto catalogue = makeCatalogue();
    return catalogue;
}

} // namespace morva
