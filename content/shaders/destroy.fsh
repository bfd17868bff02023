// Burns a unit away from the head down as time runs from 0 to 1.1. Its place and height are shares of the screen.
uniform sampler2D u_texture;
uniform float time;
uniform vec2 positionFx;
uniform float height;
uniform vec2 viewSizeInPixel;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec2 v_screen;

const float kFlake = 4.0;
const float kEmber = 0.12;
const vec3 kEmberColor = vec3(1.0, 0.6, 0.2);

float noise(vec2 cell) { return fract(sin(dot(cell, vec2(0.731, 1.913))) * 917.37); }

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float level = clamp((v_screen.y - positionFx.y) / max(height, 0.01), 0.0, 1.0);
    float burnsAt = kEmber + 0.65 * (1.0 - level) + 0.3 * noise(floor(v_screen * viewSizeInPixel / kFlake));
    float left = burnsAt - time;
    vec3 colour = mix(kEmberColor * texel.a, texel.rgb, smoothstep(0.0, kEmber, left));
    gl_FragColor = vec4(colour, texel.a) * step(0.0, left) * v_color;
}
