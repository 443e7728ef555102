/*
 * Setters of a light: each stores its value and then calls changed(), and only the on/off switch
 * first returns early when nothing would differ.
 */
#include "light.h"

TLightNode::TLightNode()
    : TSceneNode(TNodeKind::Light)
{}

void TLightNode::setStyle(Style style)
{
    m_style = style;
    changed();
}

void TLightNode::setShining(bool on)
{
    if (m_shining == on)
        return;
    m_shining = on;
    changed();
}

void TLightNode::setAmbient(const QVector4D &c)
{
    m_ambient = c;
    changed();
}

void TLightNode::setDiffuse(const QVector4D &c)
{
    m_diffuse = c;
    changed();
}

void TLightNode::setSpecular(const QVector4D &c)
{
    m_specular = c;
    changed();
}
