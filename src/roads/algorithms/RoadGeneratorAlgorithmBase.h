#pragma once

#include "framework/values/Values.h"
#include "roads/geometry/MeshUtil.h"

namespace Corvane::Tumbra2 {

class Item;

/// A count of segments along a piece, or around a rail or tube. At the most of both, a piece is some four million
/// vertices, about what a phone can give one mesh; past that, memory runs out while it is built.
inline constexpr Range SegmentsAlong{.least = 0, .mayBeLeast = false, .most = 10'000};
inline constexpr Range SegmentsAround{.least = 0, .mayBeLeast = false, .most = 360};

/// The stored parameters of one kind of road piece, and the making of its mesh in the item's space.
struct RoadGeneratorAlgorithmBase {
    ExtensionData extensionData;

    virtual ~RoadGeneratorAlgorithmBase() = default;

    virtual std::shared_ptr<Mesh> Generate(Item& item) = 0;
    /// Where a following piece begins.
    virtual Trans GetCloneTransform(Item& item) = 0;
    /// Keeps the texture offsets small, where the kind has that habit.
    virtual void FixUVLength() {}

    static void Describe(Contract<RoadGeneratorAlgorithmBase>& contract);
};

/// What the kinds that follow a path share: the item's way path where it has one, else a straight piece with a bend.
struct PathAlgorithm : RoadGeneratorAlgorithmBase {
    float length = 4;  ///< A way path overwrites it with its own.
    float height = 0;  ///< The rise over the piece.
    float offset = 0;  ///< The shift to the right over the piece.
    int segments = 1;
    Float3 bend;  ///< The Euler angles at the end.
    bool accurateUVLength = false;
    Float2 mainUVOffset;

    Trans GetCloneTransform(Item& item) override;
    void FixUVLength() override;
    /// `section` gives the widths, depressions and scales; the rest of it is filled in here.
    SegmentsInfo SamplePath(Item& item, LengthAlgorithmClassic section = {});

protected:
    virtual void OnWayPathFailed(Item&) {}

    /// Throws, naming the item, unless there is at least one.
    static void RequireSegments(const Item& item, std::string_view name, int count);
    static float WrapUV(float offset);

    /// Stored documents know no such base: each kind holds these members as its own.
    template <class T>
    static Contract<T>& DescribePath(Contract<T>& contract, std::string_view name)
    {
        return contract.Name(name)
            .template Base<RoadGeneratorAlgorithmBase>()
            .Member("length", &T::length, Key{"Length"}, AboveZero)
            .Member("height", &T::height, Key{"Height"})
            .Member("offset", &T::offset, Key{"Offset"})
            .Member("segments", &T::segments, Key{"Segments"}, SegmentsAlong)
            .Member("bend", &T::bend, Key{"Bend"})
            .Member("accurateUVLength", &T::accurateUVLength, Key{"AccurateUVLength"})
            .Member("mainUVOffset", &T::mainUVOffset, Key{"MainUVOffset"});
    }
};

/// What the stone road and the wooden board share: a box section with the path through its middle.
struct SlabAlgorithm : PathAlgorithm {
    float width = 1;
    float endWidth = 1;
    float thickness = 1;
    bool createCap = true;
    bool rotateMainUV = false;
    float sidesUVOffset = 0;

    void FixUVLength() override;

protected:
    Vector2 MainUV(float lateral, const SegmentsInfo::Point& point) const;
    /// `uvWidths` is how far u runs across the first cap and the last; `uvHeight` is the v of the upper edges.
    MeshPiece CreateFlatCaps(const SegmentsInfo& path, std::array<float, 2> uvWidths, float uvHeight) const;
    MeshPiece CreateSides(const SegmentsInfo& path, float uvHeight) const;

    template <class T>
    static Contract<T>& DescribeSlab(Contract<T>& contract, std::string_view name)
    {
        return DescribePath(contract, name)
            .Member("width", &T::width, Key{"Width"}, AboveZero)
            .Member("endWidth", &T::endWidth, Key{"EndWidth"}, AboveZero)
            .Member("thickness", &T::thickness, Key{"Thickness"}, AboveZero)
            .Member("createCap", &T::createCap, Key{"CreateCap"})
            .Member("rotateMainUV", &T::rotateMainUV, Key{"RotateMainUV"})
            .Member("sidesUVOffset", &T::sidesUVOffset, Key{"SideUVOffset"});
    }
};

}  // namespace Corvane::Tumbra2
