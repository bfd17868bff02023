// The rim of outline.fsh, pulsing with u_OutlinePercent.
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
uniform float u_OutlineWidth;
uniform vec4 u_OutlineColor;
uniform float u_OutlinePercent;
varying vec2 v_texCoord;
varying vec4 v_color;

const float kFullPulse = 0.0015;

float alphaAt(vec2 pixels) { return texture2D(u_texture, v_texCoord + pixels * u_texelSize).a; }

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec2 reach = vec2(min(u_OutlineWidth * 8.0, 2.0), 0.0);
    float inside = min(min(alphaAt(reach.xy), alphaAt(-reach.xy)), min(alphaAt(reach.yx), alphaAt(-reach.yx)));
    float rim = (1.0 - inside) * u_OutlineColor.a * min(u_OutlinePercent / kFullPulse, 1.0);
    gl_FragColor = vec4(mix(texel.rgb, u_OutlineColor.rgb * texel.a, rim), texel.a) * v_color;
}
