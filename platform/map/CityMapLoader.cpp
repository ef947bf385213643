/*
 * Reads a city map, or a separate land file, from GeoJSON text. parse checks the header under
 * "ondrel" first, then hands each feature to the reader for its layer, which appends it to the
 * CityMap's lists and widens the bounding boxes. Any refusal is thrown as a DataError, prefixed
 * with the feature's index, and returned as the message beside a null map. Places are given their
 * districts only after every feature is read, since districts may come after places in the file.
 * parseLand reads features of layer "land" only and needs no header.
 */
#include "map/CityMapLoader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "foundation/BoundedJson.h"
#include "foundation/WholeFile.h"

namespace mapkit {

namespace {

using nlohmann::json;

// A refusal while reading one feature; the loader adds which feature it was.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key that is present but null is returned as it is; only an absent key throws.
const json& member(const json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) {
        throw DataError(std::string("missing \"") + key + "\"");
    }
    return *found;
}

// Null counts as absent. An optional text that is absent or null reads as empty, while a present
// value of any other type throws even when the text is optional.
std::string text(const json& object, const char* key, bool required = true) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        if (required) {
            throw DataError(std::string("missing \"") + key + "\"");
        }
        return {};
    }
    if (!found->is_string()) {
        throw DataError(std::string("\"") + key + "\" is not a text");
    }
    return found->get<std::string>();
}

// Integers are accepted too and read as doubles; what names the value in the message.
double number(const json& value, const char* what) {
    if (!value.is_number()) {
        throw DataError(std::string(what) + " is not a number");
    }
    return value.get<double>();
}

// GeoJSON gives longitude first; elements past the second, such as an altitude, are ignored.
Coordinate position(const json& value) {
    if (!value.is_array() || value.size() < 2) {
        throw DataError("a position is not [longitude, latitude]");
    }
    Coordinate point{number(value[1], "a latitude"), number(value[0], "a longitude")};
    if (point.latitude < -90 || point.latitude > 90 || point.longitude < -180 ||
        point.longitude > 180) {
        throw DataError("a position is outside the earth's range");
    }
    return point;
}

// Every point widens bounds as it is read; minimum is 2 for a line and 4 for a polygon ring.
Polyline positions(const json& value, std::size_t minimum, BoundingBox& bounds) {
    if (!value.is_array() || value.size() < minimum) {
        throw DataError("too few positions (" + std::to_string(minimum) + " needed)");
    }
    Polyline line;
    line.reserve(value.size());
    for (const json& item : value) {
        line.push_back(position(item));
        bounds.add(line.back());
    }
    return line;
}

Polygon polygon(const json& value, BoundingBox& bounds) {
    if (!value.is_array() || value.empty()) {
        throw DataError("a polygon has no ring");
    }
    Polygon result;
    for (const json& ring : value) {
        // Four positions are the fewest a closed triangle can take: three corners and the first
        // one repeated.
        Ring points = positions(ring, 4, bounds);
        // The repeated closing point is dropped, so a closed ring of 4 positions keeps 3 points; a
        // ring that is not closed keeps all its points.
        if (points.front() == points.back()) {
            points.pop_back();
        }
        result.rings.push_back(std::move(points));
    }
    return result;
}

// Returns the coordinates if the geometry's type is one of types, and reports the type found
// through type so callers can tell the allowed types apart.
const json& geometryOfType(const json& feature, std::initializer_list<const char*> types,
                           std::string& type) {
    const json& geometry = member(feature, "geometry");
    type = text(geometry, "type");
    for (const char* allowed : types) {
        if (type == allowed) {
            return member(geometry, "coordinates");
        }
    }
    throw DataError("geometry " + type + " does not fit the layer");
}

std::vector<Polygon> area(const json& feature, BoundingBox& bounds) {
    std::string type;
    const json& coordinates = geometryOfType(feature, {"Polygon", "MultiPolygon"}, type);
    // A Polygon gives one element, and a MultiPolygon gives one per member, each read as a
    // Polygon's coordinates.
    if (type == "Polygon") {
        return {polygon(coordinates, bounds)};
    }
    std::vector<Polygon> result;
    for (const json& item : coordinates) {
        result.push_back(polygon(item, bounds));
    }
    return result;
}

Polyline line(const json& feature, BoundingBox& bounds) {
    std::string type;
    return positions(geometryOfType(feature, {"LineString"}, type), 2, bounds);
}

template <typename Enum>
Enum classNamed(const json& properties, const std::map<std::string, Enum>& names) {
    const std::string name = text(properties, "class");
    auto found = names.find(name);
    if (found == names.end()) {
        throw DataError("unknown class \"" + name + "\"");
    }
    return found->second;
}

const std::map<std::string, RoadClass> kRoadClasses = {{"expressway", RoadClass::Expressway},
                                                       {"trunk", RoadClass::Trunk},
                                                       {"primary", RoadClass::Primary},
                                                       {"secondary", RoadClass::Secondary},
                                                       {"local", RoadClass::Local}};

const std::map<std::string, PoiClass> kPoiClasses = {{"airport", PoiClass::Airport},
                                                     {"station", PoiClass::RailwayStation},
                                                     {"metro", PoiClass::MetroStation},
                                                     {"landmark", PoiClass::Landmark},
                                                     {"government", PoiClass::Government},
                                                     {"mall", PoiClass::Mall},
                                                     {"hotel", PoiClass::Hotel},
                                                     {"hospital", PoiClass::Hospital},
                                                     {"school", PoiClass::School},
                                                     {"office", PoiClass::Office},
                                                     {"park", PoiClass::Park},
                                                     {"residential", PoiClass::Residential},
                                                     {"other", PoiClass::Other}};

void readRoad(const json& feature, const json& properties, CityMap& city) {
    Road road;
    road.name = text(properties, "name", false);
    road.roadClass = classNamed(properties, kRoadClasses);
    // level is optional and is 0 when absent; a fractional value truncates toward zero before the
    // range check, so 0.7 reads as 0.
    const int level =
        properties.contains("level") ? static_cast<int>(number(properties["level"], "level")) : 0;
    if (level < -1 || level > 1) {
        throw DataError("level must be -1, 0 or 1");
    }
    // The number goes straight into RoadLevel's underlying value.
    road.level = static_cast<RoadLevel>(level);
    road.line = line(feature, road.bounds);
    city.roads.push_back(std::move(road));
}

void readWater(const json& feature, const json& properties, CityMap& city) {
    Water water;
    water.name = text(properties, "name", false);
    water.waterClass =
        classNamed(properties, std::map<std::string, WaterClass>{{"river", WaterClass::River},
                                                                 {"lake", WaterClass::Lake}});
    // A river is a line with a positive width; a lake is an area, and its width is not read.
    if (water.waterClass == WaterClass::River) {
        water.width = number(member(properties, "width"), "width");
        if (water.width <= 0) {
            throw DataError("a river needs a positive width");
        }
        water.line = line(feature, water.bounds);
    } else {
        water.area = area(feature, water.bounds);
    }
    city.waters.push_back(std::move(water));
}

void readGreen(const json& feature, const json& properties, CityMap& city) {
    Green green;
    green.name = text(properties, "name", false);
    green.greenClass =
        classNamed(properties, std::map<std::string, GreenClass>{{"park", GreenClass::Park},
                                                                 {"forest", GreenClass::Forest}});
    green.area = area(feature, green.bounds);
    city.greens.push_back(std::move(green));
}

void readDistrict(const json& feature, const json& properties, CityMap& city) {
    District district;
    district.name = text(properties, "name");
    district.area = area(feature, district.bounds);
    // Without a label, the district's name sits at the centre of its bounding box, which the area
    // has already filled.
    district.label =
        properties.contains("label")
            ? position(properties["label"])
            : Coordinate{(district.bounds.minLatitude + district.bounds.maxLatitude) / 2,
                         (district.bounds.minLongitude + district.bounds.maxLongitude) / 2};
    // The city's extent grows from districts only; roads and the other layers do not widen it.
    city.bounds.add(district.bounds);
    city.districts.push_back(std::move(district));
}

void readPlace(const json& feature, const json& properties, CityMap& city) {
    Poi poi;
    poi.name = text(properties, "name");
    poi.address = text(properties, "address", false);
    poi.poiClass = classNamed(properties, kPoiClasses);
    std::string type;
    // type is filled but not needed here, since only Point passes.
    poi.location = position(geometryOfType(feature, {"Point"}, type));
    city.pois.push_back(std::move(poi));
}

// properties must hold a layer, and the layer alone picks the reader; the geometry is checked by
// that reader.
void readFeature(const json& feature, CityMap& city) {
    const json& properties = member(feature, "properties");
    const std::string layer = text(properties, "layer");
    if (layer == "road") {
        readRoad(feature, properties, city);
    } else if (layer == "water") {
        readWater(feature, properties, city);
    } else if (layer == "green") {
        readGreen(feature, properties, city);
    } else if (layer == "district") {
        readDistrict(feature, properties, city);
    } else if (layer == "place") {
        readPlace(feature, properties, city);
    } else {
        throw DataError("unknown layer \"" + layer + "\"");
    }
}

// The table is optional; each value must be a text and is stored as given.
void readPinyin(const json& header, CityMap& city) {
    auto found = header.find("pinyin");
    if (found == header.end()) {
        return;
    }
    if (!found->is_object()) {
        throw DataError("\"pinyin\" is not an object");
    }
    city.pinyin.reserve(found->size());
    for (const auto& [name, syllables] : found->items()) {
        if (!syllables.is_string()) {
            throw DataError("the pinyin of " + name + " is not a text");
        }
        city.pinyin.emplace(name, syllables.get<std::string>());
    }
}

void readHeader(const json& document, CityMap& city) {
    // The short-circuit keeps text from looking up a key in a document that is not an object.
    if (!document.is_object() || text(document, "type") != "FeatureCollection") {
        throw DataError("not a GeoJSON FeatureCollection");
    }
    const json& header = member(document, "ondrel");
    const json& format = member(header, "format");
    // The format must be an integer exactly equal to kFormat; 1.0 or a string is refused and shown
    // in the message through dump.
    if (!format.is_number_integer() || format.get<int>() != CityMapLoader::kFormat) {
        throw DataError("unsupported format " + format.dump());
    }
    // cityId and version truncate toward zero, as level does.
    city.cityId = static_cast<int>(number(member(header, "cityId"), "cityId"));
    city.name = text(header, "name");
    city.province = text(header, "province", false);
    // An absent, null or empty province falls back to the city's name, as for the municipalities.
    if (city.province.empty()) {
        city.province = city.name;
    }
    city.version = static_cast<int>(number(member(header, "version"), "version"));
    city.center = position(member(header, "center"));
    readPinyin(header, city);
}

// Places name the district that holds them; the file need not repeat it.
void assignDistricts(CityMap& city) {
    // This runs after all features, since a district may follow the places it holds; a place
    // outside every district keeps an empty district.
    for (Poi& poi : city.pois) {
        if (const District* district = city.districtAt(poi.location)) {
            poi.district = district->name;
        }
    }
}

template <typename Reader>
void readFeatures(const json& document, Reader&& reader) {
    const json& features = member(document, "features");
    if (!features.is_array()) {
        throw DataError("\"features\" is not a list");
    }
    // Errors from nlohmann's own checks are wrapped the same way, so the caller sees one kind of
    // refusal carrying the feature's index.
    for (std::size_t i = 0; i < features.size(); ++i) {
        try {
            reader(features[i]);
        } catch (const DataError& error) {
            // For example, a text latitude in the fourth feature reads "feature 3: a latitude is
            // not a number".
            throw DataError("feature " + std::to_string(i) + ": " + error.what());
        } catch (const json::exception& error) {
            throw DataError("feature " + std::to_string(i) + ": " + error.what());
        }
    }
}

std::string cannotRead(const std::filesystem::path& path) {
    return "cannot read " + path.string();
}

}  // namespace

CityMapLoader::Result CityMapLoader::parse(std::string_view text) {
    auto parsed = foundation::BoundedJson::parse(text);
    if (!parsed) {
        // Text that does not parse gives no map and no detail beyond this message.
        return {nullptr, "not valid JSON"};
    }
    const json& document = *parsed;
    auto city = std::make_shared<CityMap>();
    try {
        readHeader(document, *city);
        readFeatures(document, [&](const json& feature) { readFeature(feature, *city); });
    } catch (const DataError& error) {
        // Header refusals carry no feature index; anything already read is dropped with the map.
        return {nullptr, error.what()};
    }
    // A map with no district would refuse every point, since districtAt and contains can then
    // never find a district.
    if (city->districts.empty()) {
        return {nullptr, "a city needs at least one district"};
    }
    assignDistricts(*city);
    return {std::move(city), {}};
}

CityMapLoader::Result CityMapLoader::loadFile(const std::filesystem::path& path) {
    auto content = foundation::WholeFile::read(path);
    // A file that cannot be read gives a null map and a message naming the path.
    return content ? parse(*content) : Result{nullptr, cannotRead(path)};
}

CityMapLoader::LandResult CityMapLoader::parseLand(std::string_view text) {
    auto parsed = foundation::BoundedJson::parse(text);
    if (!parsed) {
        return {{}, "not valid JSON"};
    }
    const json& document = *parsed;
    LandResult result;
    try {
        readFeatures(document, [&](const json& feature) {
            const json& properties = member(feature, "properties");
            // The call is qualified because the parameter text hides the helper of the same name.
            if (mapkit::text(properties, "layer") != "land") {
                throw DataError("the land file holds only layer \"land\"");
            }
            LandArea land;
            land.name = mapkit::text(properties, "name", false);
            // Land areas widen only their own boxes; there is no city extent to grow.
            land.area = area(feature, land.bounds);
            result.land.push_back(std::move(land));
        });
    } catch (const DataError& error) {
        // One bad feature drops the whole list, not just that feature.
        return {{}, error.what()};
    }
    return result;
}

CityMapLoader::LandResult CityMapLoader::loadLandFile(const std::filesystem::path& path) {
    auto content = foundation::WholeFile::read(path);
    return content ? parseLand(*content) : LandResult{{}, cannotRead(path)};
}

}  // namespace mapkit
