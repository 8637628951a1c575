#pragma once
// Builds the meteor objects of the battle scene: the pooled meteor of the showers and the
// league buff (a flaming rock tilted down its path, with an impact burst and ground scorch),
// the volley's picture that falls, bursts and removes itself, and the magnet's swirl.
namespace engine {
class Object;
class World;
}  // namespace engine

// For Skill_Ctr's Pre_Meteo and Pre_League_Meteor: carries a Meteo.
engine::Object& BuildMeteor(engine::World& world);
// For Meteo_Ctr's Pre_Meteo: a picture only; the controller deals the damage.
engine::Object& BuildVolleyMeteor(engine::World& world);
// A unit's magnet impact: carries an Explosion_Magnetic whose swirl lasts its three pulses.
engine::Object& BuildMagnet(engine::World& world);
