#pragma once

class RegionDetect {
public:
    // clang-format off
    enum class Regions {
        Unknown, US, CA, AU, GB, BE, NZ, ES, MX, HK, CN, TW, TH, JP, BR, FR, DE, NL, IT, RU, CH, AR, BO, CL, CO, PA, PR,
        UY, VE, PE, Count,
    };
    // clang-format on

    /// The country of the device's locale. Once one has been found, it is kept for the launch.
    static Regions GetRegion();

private:
    static inline Regions region = Regions::Unknown;
};
