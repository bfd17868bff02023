// A drawing in brown ink on parchment.
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

const vec3 kDark = vec3(0.3, 0.18, 0.1);
const vec3 kLight = vec3(0.96, 0.87, 0.7);

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float light = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    vec3 tinted = kDark * (texel.a - light) + kLight * light;
    gl_FragColor = vec4(tinted, texel.a) * v_color;
}
