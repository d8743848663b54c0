#pragma once

namespace game {

struct Sysinfo;
class SceneBuilder;

// What start-up hands down to the lower tiers, which may not include the screens: the
// screens' layout units, and the ways up that the tables, the boss table and the image
// factory reach through an interface.
class ServiceWiring {
public:
    // Every screen's layout unit in its build step, in the order the scene is built.
    static void registerLayouts(SceneBuilder& builder);
    // The system object's pictures, the image factory's way into the battle and the boss
    // table's logo gift, for each of those services the registry holds.
    static void install(Sysinfo& sysinfo);
};

}  // namespace game
