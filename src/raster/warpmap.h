#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

// A displacement in source pixels, each axis a signed 16.16 fixed-point number.
struct TFixedVector
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TFixedVector &, const TFixedVector &) = default;
};

inline constexpr std::int32_t FixedOne = 65536;

// The warp brush's strength across its circle: full in the middle, fading to
// nothing at the rim. Each parameter is kept within its range when set.
class TGenericBrush
{
public:
    double Pressure() const { return m_pressure; }
    double Pinch() const { return m_pinch; }
    double Feather() const { return m_feather; }
    void SetPressure(double v); // 0 to 1
    void SetPinch(double v);    // -1 to 1
    void SetFeather(double v);  // 0 to 1

    // The weight at (x, y) of the brush square, both from -1 to 1 across it.
    double Weight(double x, double y) const;

private:
    double m_pressure = 0.5;
    double m_pinch = 0.0;
    double m_feather = 0.12;
};

enum class TWarpTool { Warp, Zoom, TwirlRight, TwirlLeft };

// The warp: every stroke adds to one displacement map over the source, and
// the result is always the unchanged source resampled through that map, so
// effects build up without loss and Reset gives the source back.
class TWarpMap
{
public:
    explicit TWarpMap(const QImage &drawing);

    // The brush square's side and the tool; rebuilds the brush map.
    void SetTool(TWarpTool tool, int size);
    TWarpTool Tool() const { return m_tool; }
    int BrushSize() const { return m_size; }
    const TGenericBrush &Brush() const { return m_brush; }

    // The button went down with the brush square's top-left corner at `p`.
    void BeginStroke(QPoint p);
    // The mouse moved with the button held: applies the brush with its
    // top-left corner at `p`. Returns the result's rectangle that changed.
    QRect ApplyBrush(QPoint p);
    // Back to no displacement: the result is the source again.
    void Reset();

    // The warped picture (premultiplied ARGB), as large as the drawing.
    const QImage &Result() const { return m_result; }
    // The source as the warp sees it: the drawing with its one-pixel border
    // made transparent.
    const QImage &Source() const { return m_source; }
    TFixedVector Displacement(int x, int y) const;
    TFixedVector BrushCell(int i, int j) const;
    TFixedVector Carry() const { return m_carry; }

private:
    void BuildBrush();
    TFixedVector SampleMap(std::int32_t fx, std::int32_t fy) const;
    QRgb SampleSource(std::int64_t fx, std::int64_t fy) const;
    void Render(const QRect &area);

    QImage m_source;
    QImage m_result;
    int m_width = 0;
    int m_height = 0;
    std::vector<TFixedVector> m_map;
    std::vector<TFixedVector> m_brushMap;
    std::vector<TFixedVector> m_scratch;
    TGenericBrush m_brush;
    TWarpTool m_tool = TWarpTool::Warp;
    int m_size = 50;
    QPoint m_brushPos;
    TFixedVector m_carry;
};
