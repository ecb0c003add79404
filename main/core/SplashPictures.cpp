/*
 * Maps the logo number to resource paths; for an unlisted number every path stays empty.
 */
#include "core/SplashPictures.h"

#include "core/CoreConstants.h"

namespace {

constexpr int kNeutralLogo = 0;
constexpr int kOwnLogo = 1;
constexpr int kPartnerLogo = 2;

} // namespace

SplashPictures SplashPictures::choose(int startLogo, int softVersion, float widthFactor)
{
    SplashPictures pictures;
    if (startLogo == kNeutralLogo || startLogo == kOwnLogo) {
        // Strictly greater: a factor of exactly 1 still takes the normal animations.
        const bool large = widthFactor > 1.0f;
        // A softVersion of 2 puts "2" at the path's place marker; the second animation is the same
        // for every version.
        pictures.mainGif = QString::fromLatin1(large ? Core::kSplashMainGif4k : Core::kSplashMainGif).arg(softVersion);
        pictures.secondGif = QLatin1String(large ? Core::kSplashSecondGif4k : Core::kSplashSecondGif);
        pictures.logo = QLatin1String(startLogo == kOwnLogo ? Core::kSplashLogo : Core::kSplashLogoNeutral);
    } else if (startLogo == kPartnerLogo) {
        pictures.logo = QLatin1String(Core::kSplashLogoPartner);
    }
    return pictures;
}
