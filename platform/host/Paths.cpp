/*
 * Cuts and joins paths purely as text and matches names against DOS masks. The splitting functions
 * search from the end for the last separator, and BaseNameOf and WithExtension both rest on
 * ExtensionOf, so a base name and its extension add up to the name again. MatchesMasks takes a
 * list of masks apart and hands each one to MatchesMask, which goes through MatchesWildcards once
 * or twice.
 */
#include "platform/host/Paths.h"

#include "platform/host/Ascii.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr std::size_t None = std::string_view::npos;

bool MatchesWildcards(std::string_view name, std::string_view mask)
{
    // With "aab" and "*ab", the "b" of the mask fails on the second "a", so matching restarts at
    // mask index 1 and name index 1 and succeeds.
    std::size_t inName = 0;
    std::size_t inMask = 0;
    // After a mismatch the latest "*" takes one more character and matching resumes behind it.
    std::size_t afterStar = None;
    std::size_t starEnd = 0;
    while (inName < name.size()) {
        const bool maskLeft = inMask < mask.size();
        if (maskLeft && mask[inMask] == '*') {
            afterStar = ++inMask;
            starEnd = inName;
        } else if (maskLeft &&
                   (mask[inMask] == '?' || LowerCase(mask[inMask]) == LowerCase(name[inName]))) {
            ++inMask;
            ++inName;
        } else if (afterStar != None) {
            inMask = afterStar;
            inName = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up here, so the rest of the mask may only be stars: "a" matches "a*" but
    // not "a?".
    return mask.find_first_not_of('*', inMask) == None;
}

bool MatchesMask(std::string_view name, std::string_view mask)
{
    // To DOS a name without a dot is a name with an empty extension.
    return MatchesWildcards(name, mask) ||
           (name.find('.') == None && MatchesWildcards(std::string(name) + '.', mask));
}

} // namespace

std::string JoinPath(std::string_view directory, std::string_view name)
{
    // An empty directory gives "/name"; the current directory has to be passed as ".", as
    // DirectoryOf returns it.
    std::string path(directory);
    if (!path.ends_with('/'))
        path += '/';
    return path.append(name);
}

std::string FileNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string(slash == None ? path : path.substr(slash + 1));
}

std::string DirectoryOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == None)
        return ".";
    // For "/a" the slash is at 0, and the minimum length of 1 keeps it.
    return std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string_view ExtensionOf(std::string_view name)
{
    const std::size_t stop = name.find_last_of(".:\\/");
    return stop != None && name[stop] == '.' ? name.substr(stop) : std::string_view();
}

std::string_view BaseNameOf(std::string_view name)
{
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

std::string WithExtension(std::string_view path, std::string_view extension)
{
    return std::string(BaseNameOf(path)).append(extension);
}

bool HasWildcards(std::string_view name)
{
    return name.find_first_of("*?") != None;
}

bool MatchesMasks(std::string_view name, std::string_view masks)
{
    for (std::size_t start = 0; start < masks.size();) {
        // The last mask has no ";" behind it, so npos is cut to the size; otherwise end + 1 would
        // wrap to 0 and the loop would start again.
        const std::size_t end = std::min(masks.find(';', start), masks.size());
        if (MatchesMask(name, Trimmed(masks.substr(start, end - start))))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace kelvor
