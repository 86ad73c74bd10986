#pragma once

#include <map>

#include "kitchen/loading/kitchen_classes.h"
#include "kitchen/loading/kitchen_record.h"

namespace kitchen {

/// A kitchen while it is being built. Each kind of part has one parent, because hints go through them in sibling order.
struct KitchenParts {
    explicit KitchenParts(engine::Object& root);

    /// The plates of those lines, one line after another.
    Plates PlatesOf(const std::vector<std::string>& lines) const;

    engine::Ref<engine::Object> stations, holders, toppings, plates;
    std::map<std::string, Plates> platesByLine;
};

/// An object at a position of the kitchen file. Those lower on the screen are nearer.
engine::Object& AddPart(engine::Object& parent, std::string name, Point at, Point size);

void BuildPlates(KitchenParts& parts, const KitchenRecord& kitchen, const LineRecord& line);
/// With their holders and layouts. Every line's plates must be there already.
void BuildStations(const KitchenParts& parts, const KitchenRecord& kitchen, const LineRecord& line);

}  // namespace kitchen
