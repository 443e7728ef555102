#pragma once

#include "scenenode.h"

// A light. An omni light shines from its position in all directions; a
// parallel light shines along its direction from everywhere. A light that is
// not shining (or hidden) adds nothing.
class TLightNode : public TSceneNode
{
public:
    enum class Style { Omni, Parallel };
    TLightNode();

    Style style() const { return m_style; }
    void setStyle(Style style);
    bool shining() const { return m_shining; }
    void setShining(bool on);
    QVector4D ambient() const { return m_ambient; }
    QVector4D diffuse() const { return m_diffuse; }
    QVector4D specular() const { return m_specular; }
    void setAmbient(const QVector4D &c);
    void setDiffuse(const QVector4D &c);
    void setSpecular(const QVector4D &c);

private:
    Style m_style = Style::Omni;
    bool m_shining = true;
    QVector4D m_ambient{0.0f, 0.0f, 0.0f, 1.0f};
    QVector4D m_diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    QVector4D m_specular{1.0f, 1.0f, 1.0f, 1.0f};
};
