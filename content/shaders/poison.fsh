// Poisoned: a sickly green.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 kDark = vec3(0.1, 0.24, 0.06);
const vec3 kLight = vec3(0.7, 1.0, 0.3);
const float kStrength = 0.8;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float light = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tinted = kDark * (texel.a - light) + kLight * light;
    gl_FragColor = vec4(mix(texel.rgb, tinted, kStrength), texel.a) * v_color;
}
