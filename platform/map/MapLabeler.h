#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "map/MapCamera.h"
#include "map/ProjectedAtlas.h"
#include "ui/Canvas.h"

namespace mapkit {

// Writes the map's names over its tiles for each frame: cities from afar, then districts,
// airports and stations with their symbols, main roads, other places and smaller roads as the map
// comes nearer. More important names are placed first and a name that would overlap one already
// placed is left out, so no two labels ever cover each other. Grey text with a white halo reads
// over any ground.
class MapLabeler {
  public:
    // Painted labels kept for the next frames; more are painted anew.
    static constexpr std::size_t kLabelLayers = 200;
    // A label not painted yet waits for the next frame when less time than this is left.
    static constexpr double kLabelReserveSeconds = 0.0005;

    // Lets go of the painted labels (the map is hidden).
    void forget() { layers_.clear(); }

    // Answers whether every label placed was drawn (false: some wait for the next frame).
    bool paint(ui::Canvas& canvas, const ProjectedAtlas& atlas, const MapCamera& camera,
               ui::Size size);

  private:
    struct Candidate {
        std::string text;
        ui::Point anchor;
        int priority = 0;
        ui::TextStyle style;
        // A dot of this colour on the anchor, the text to its right.
        std::optional<ui::Color> symbol;
    };

    // Where the zoom-0 point lies in the view.
    ui::Point place(ui::Point world0) const;
    void collectPlaces(const CityMap& city);
    void collectRoads(const ProjectedAtlas& atlas);
    // The label's box, or nothing when it does not fit the view.
    std::optional<ui::Rect> boxOf(const Candidate& candidate);
    // Draws the label from its painted layer; false when it has none and no time is left.
    bool draw(ui::Canvas& canvas, const Candidate& candidate, const ui::Rect& box);
    static void paintLabel(ui::Canvas& canvas, const Candidate& candidate, ui::Size size);
    // The name's size as the measurer in use gives it, halo included; remembered for the
    // process, as every map shows the same names.
    static ui::Size measure(const std::string& text, const ui::TextStyle& style);

    // What makes two labels look alike.
    struct LabelKey {
        std::string text;
        double size = 0;
        bool bold = false;
        int color = 0;
        bool symbol = false;
        friend auto operator<=>(const LabelKey&, const LabelKey&) = default;
    };

    std::vector<Candidate> candidates_;
    std::map<LabelKey, std::shared_ptr<ui::CanvasLayer>> layers_;
    double zoom_ = 0;
    double scale_ = 1;
    ui::Point viewOrigin_;
    ui::Size size_;
};

}  // namespace mapkit
